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

# CMake's own folder making turns a backslash into a separator; a backslash is a letter of
# a name here.
function(make_folder path)
  execute_process(COMMAND mkdir -p -- "${path}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Cannot make the folder ${path}")
  endif()
endfunction()

# The names in folder `dir` (its own name taken literally, not as a pattern).
function(folder_names out dir)
  string(REGEX REPLACE "([[*?])" "[\\1]" pattern "${dir}")
  file(GLOB names LIST_DIRECTORIES true RELATIVE "${dir}" "${pattern}/*")
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# `rel` under `base` with each of its names replaced by a present one of another letter
# case, so that "ztablosu" or "Yedek" already there is used rather than doubled.
function(present_path out base rel)
  set(path "${base}")
  string(REPLACE "/" ";" parts "${rel}")
  foreach(part ${parts})
    set(found "${part}")
    if(IS_DIRECTORY "${path}")
      folder_names(names "${path}")
      string(TOLOWER "${part}" lower)
      foreach(n ${names})
        string(TOLOWER "${n}" nlower)
        if(nlower STREQUAL lower)
          set(found "${n}")
          break()
        endif()
      endforeach()
    endif()
    set(path "${path}/${found}")
  endforeach()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

make_folder("${dest}")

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
  if(name IN_LIST programs OR name STREQUAL "Tarvenix.lock" OR name MATCHES "^Ayarlar\\.vmq\\.")
    continue()
  endif()
  # An existing folder or file of the same name in another letter case counts as present.
  present_path(target "${dest}" "${rel}")
  if(IS_DIRECTORY "${src}/${rel}")
    make_folder("${target}")
    continue()
  endif()
  if(NOT EXISTS "${target}" AND NOT IS_SYMLINK "${target}")
    file(COPY_FILE "${src}/${rel}" "${target}")
  endif()
endforeach()

# The applications-menu entry, ours alone: written anew at every install.
if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
  set(apps "$ENV{XDG_DATA_HOME}/applications")
else()
  set(apps "$ENV{HOME}/.local/share/applications")
endif()
make_folder("${apps}")
# Exec's quoting rule ('"', '`', '$', '\' escaped, '%' doubled), then the file's string
# escape (backslashes doubled).
set(exec "${dest}/Tarvenix")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
# The icon's path takes the string escape alone.
string(REPLACE "\\" "\\\\" icon "${dest}/yardim/tarvenix.svg")
file(WRITE "${apps}/tarvenix.desktop"
"[Desktop Entry]
Type=Application
Name=Tarvenix
Comment=Okul zili: ders zillerini, teneffüs müziğini ve duyuruları zaman çizelgesine göre çalar
Exec=\"${exec}\"
Icon=${icon}
Terminal=false
Categories=Education;
")
