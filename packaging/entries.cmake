# Writes the desktop entry and the AppStream metainfo, in every language of the game, at install
# time: the entry names the program by its full path, which is known only then.
# In: SOURCE (the project), OUT (a folder), PREFIX.

# The desktop's locale for each language file; English is the untranslated text.
set(locales
    AR es_AR ARA ar BR pt_BR DA da DE de ES es FI fi FR fr HI hi HU hu IT it JA ja KO ko MS ms
    MX es_MX NB nb NL nl PL pl PT pt RU ru SV sv TH th TR tr UK en_GB ZH zh_CN)

function(text_of file key out)
  file(STRINGS ${file} lines REGEX "^${key}=" ENCODING UTF-8)
  list(GET lines 0 line)
  string(REGEX REPLACE "^${key}=" "" line "${line}")
  string(STRIP "${line}" line)
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

function(escape_xml text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(languages ${SOURCE}/data/languages/game/TranslateClass_)
text_of(${languages}EN.txt IDS_TR_GAME_NAME name)
text_of(${languages}EN.txt IDS_TR_GAME_KIND kind)
text_of(${languages}EN.txt IDS_TR_GAME_SUMMARY summary)
set(translations "")
set(names "")
set(summaries "")
set(languages_list "    <lang>en</lang>\n")
list(LENGTH locales count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 2)
  math(EXPR next "${index} + 1")
  list(GET locales ${index} code)
  list(GET locales ${next} locale)
  text_of(${languages}${code}.txt IDS_TR_GAME_NAME local_name)
  text_of(${languages}${code}.txt IDS_TR_GAME_KIND local_kind)
  text_of(${languages}${code}.txt IDS_TR_GAME_SUMMARY local_summary)
  string(APPEND translations "Name[${locale}]=${local_name}\nGenericName[${locale}]=${local_kind}\n"
         "Comment[${locale}]=${local_summary}\n")
  string(REPLACE "_" "-" tag ${locale})
  escape_xml("${local_name}" local_name)
  escape_xml("${local_summary}" local_summary)
  string(APPEND names "  <name xml:lang=\"${tag}\">${local_name}</name>\n")
  string(APPEND summaries "  <summary xml:lang=\"${tag}\">${local_summary}</summary>\n")
  string(APPEND languages_list "    <lang>${locale}</lang>\n")
endforeach()
set(languages "${languages_list}")

file(READ ${SOURCE}/data/settings.json settings)
string(JSON appId GET "${settings}" appId)
string(JSON version GET "${settings}" appVersion)
set(prefix ${PREFIX})
configure_file(${SOURCE}/packaging/tovila.desktop.in ${OUT}/${appId}.desktop @ONLY)
escape_xml("${name}" name)
escape_xml("${summary}" summary)
configure_file(${SOURCE}/packaging/tovila.metainfo.xml.in ${OUT}/${appId}.metainfo.xml @ONLY)
