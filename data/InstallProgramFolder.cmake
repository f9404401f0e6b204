# Lays the build's program folder out at the school's stable program folder: by default
# ~/Tarvenix/, another with TARVENIX_HOME (an environment variable at install time or a
# cache variable). The programs are replaced; every other file is copied only when it is
# missing there (its name's case ignored), so the school's settings, timetables, lists,
# backups and melodies are never replaced. Also writes the applications-menu entry.
#   cmake --install build
cmake_policy(SET CMP0057 NEW)
if(DEFINED ENV{TARVENIX_HOME} AND NOT "$ENV{TARVENIX_HOME}" STREQUAL "")
  set(dest "$ENV{TARVENIX_HOME}")
elseif(NOT "${TARVENIX_HOME}" STREQUAL "")
  set(dest "${TARVENIX_HOME}")
else()
  set(dest "$ENV{HOME}/Tarvenix")
endif()
string(REGEX REPLACE "/+$" "" dest "${dest}")
set(src "${TARVENIX_BUILD_PROGRAM_DIR}")
message(STATUS "Program folder: ${dest}")
file(MAKE_DIRECTORY "${dest}")

set(programs Tarvenix Kapat)
foreach(p ${programs})
  if(EXISTS "${src}/${p}")
    # A new file beside the old one, then a rename: a running copy keeps its own file.
    file(COPY_FILE "${src}/${p}" "${dest}/.${p}.new")
    if(TARVENIX_STRIP)
      execute_process(COMMAND "${TARVENIX_STRIP}" "${dest}/.${p}.new" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "${TARVENIX_STRIP} ${dest}/.${p}.new failed")
      endif()
    endif()
    file(RENAME "${dest}/.${p}.new" "${dest}/${p}")
  endif()
endforeach()

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${src}" "${src}/*")
list(SORT entries)
foreach(rel ${entries})
  get_filename_component(name "${rel}" NAME)
  get_filename_component(parent "${rel}" DIRECTORY)
  if(name IN_LIST programs OR name STREQUAL "Tarvenix.lock" OR name MATCHES "^Ayarlar\\.vmq\\.")
    continue()
  endif()
  if(IS_DIRECTORY "${src}/${rel}")
    file(MAKE_DIRECTORY "${dest}/${rel}")
    continue()
  endif()
  # An existing file of the same name in another letter case counts as present.
  file(GLOB siblings RELATIVE "${dest}/${parent}" "${dest}/${parent}/*")
  string(TOLOWER "${name}" lower)
  set(present FALSE)
  foreach(s ${siblings})
    string(TOLOWER "${s}" slower)
    if(slower STREQUAL lower)
      set(present TRUE)
    endif()
  endforeach()
  if(NOT present)
    file(COPY_FILE "${src}/${rel}" "${dest}/${rel}")
  endif()
endforeach()

# The applications-menu entry, ours alone: written anew at every install.
if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
  set(apps "$ENV{XDG_DATA_HOME}/applications")
else()
  set(apps "$ENV{HOME}/.local/share/applications")
endif()
file(MAKE_DIRECTORY "${apps}")
# Exec's quoting rule ('"', '`', '$', '\' escaped, '%' doubled), then the file's string
# escape (backslashes doubled).
set(exec "${dest}/Tarvenix")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
file(WRITE "${apps}/tarvenix.desktop"
"[Desktop Entry]
Type=Application
Name=Tarvenix
Comment=Okul zili: ders zillerini, teneffüs müziğini ve duyuruları zaman çizelgesine göre çalar
Exec=\"${exec}\"
Icon=${dest}/yardim/tarvenix.svg
Terminal=false
Categories=Education;
")
