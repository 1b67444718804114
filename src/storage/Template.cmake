# Builds the new-document template "NewTemplate.zip" from its three sources in assets/templates and compiles
# it into the storage library, so that a build run from anywhere can make new documents. An installation's
# own assets/templates/NewTemplate.zip, when present, is preferred at run time.
set(template_sources content.xml comments.xml meta.xml)
set(template_dir ${PROJECT_SOURCE_DIR}/assets/templates)
set(template_zip ${CMAKE_CURRENT_BINARY_DIR}/templates/NewTemplate.zip)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/templates)
foreach(source IN LISTS template_sources)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template_dir}/${source})
endforeach()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${template_zip} --format=zip --mtime=2010-07-07 ${template_sources}
    WORKING_DIRECTORY ${template_dir}
    RESULT_VARIABLE template_result)
if(NOT template_result EQUAL 0)
    message(FATAL_ERROR "could not build ${template_zip}")
endif()
set(storage_qrc ${CMAKE_CURRENT_BINARY_DIR}/storage_templates.qrc)
file(CONFIGURE OUTPUT ${storage_qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/templates\">\n    <file alias=\"NewTemplate.zip\">${template_zip}</file>\n  </qresource>\n</RCC>\n")
target_sources(plandra_storage PRIVATE ${storage_qrc})
