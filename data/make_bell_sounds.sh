#!/bin/sh
# Generates the program's own bell sounds: one short bell-like tone per bell kind, each with
# its own pitch so that a recording tells them apart.
# usage: make_bell_sounds.sh <folder>
set -e
out="$1"
mkdir -p "$out"
tone() { # name, frequency in Hz, length in seconds
  sox -q -n -r 44100 -c 2 -b 16 "$out/$1" synth "$3" sine "$2" sine "$(($2 * 2))" \
      remix 1v0.7,2v0.3 1v0.7,2v0.3 fade l 0.005 "$3" "$(echo "$3" | awk '{print $1 * 0.8}')" vol 0.8
}
tone ogrenci_giris_zili.wav 660 2.5
tone ogretmen_giris_zili.wav 880 2.5
tone cikis_zili.wav 1100 2.5
tone istiklal_marsi.wav 523 4
tone saygi_durusu.wav 392 4
tone alarm.wav 1320 2
tone ogrenci_anonsu.wav 740 2
tone ogretmen_anonsu.wav 988 2
tone kitap_okuma_anonsu.wav 587 2
