# Compiles into the skinning library the installed fonts and just those bootstrap-icons glyphs that the
# skinning sources name (`.glyph = "..."`, `.badge = "..."`, `paintGlyph(..., u"..."_qs, ...)`).
set(skinning_dir ${CMAKE_CURRENT_LIST_DIR})
set(glyph_dir /usr/share/bootstrap-icons/svg)
file(GLOB skinning_sources CONFIGURE_DEPENDS ${skinning_dir}/*.cpp)
set(glyphs "")
foreach(source IN LISTS skinning_sources)
    file(STRINGS ${source} lines REGEX "(\\.glyph = |\\.badge = |paintGlyph\\().*\"[a-z0-9-]+\"")
    if(lines)
        # Naming a new glyph in this file must refresh the list.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    endif()
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "(\\.glyph = |\\.badge = |paintGlyph\\([^\"]*)\"[a-z0-9-]+\"" uses "${line}")
        foreach(use IN LISTS uses)
            string(REGEX MATCH "\"[a-z0-9-]+\"$" name "${use}")
            string(REPLACE "\"" "" name "${name}")
            list(APPEND glyphs ${name})
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES glyphs)
list(SORT glyphs)

set(fonts
    "ComicNeue-Regular.otf|/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"
    "ComicNeue-Bold.otf|/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
    "Roboto-Regular.ttf|/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"
    "Roboto-Medium.ttf|/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf"
    "Roboto-Bold.ttf|/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf")

set(qrc "<RCC>\n  <qresource prefix=\"/glyphs\">\n")
foreach(name IN LISTS glyphs)
    if(NOT EXISTS ${glyph_dir}/${name}.svg)
        message(FATAL_ERROR "bootstrap-icons has no glyph \"${name}\" (package bootstrap-icons)")
    endif()
    string(APPEND qrc "    <file alias=\"${name}.svg\">${glyph_dir}/${name}.svg</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n  <qresource prefix=\"/fonts\">\n")
foreach(entry IN LISTS fonts)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 alias)
    list(GET parts 1 path)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "font ${path} is missing (packages fonts-comic-neue, fonts-roboto-unhinted)")
    endif()
    string(APPEND qrc "    <file alias=\"${alias}\">${path}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")

set(skinning_qrc ${CMAKE_CURRENT_BINARY_DIR}/skinning_assets.qrc)
file(CONFIGURE OUTPUT ${skinning_qrc} CONTENT "${qrc}")
target_sources(plandra_skinning PRIVATE ${skinning_qrc})
