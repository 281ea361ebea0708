# sorvell_sources(<variable> <pattern>...): the matching files below this folder, less those of a folder that is a
# library of its own.
function(sorvell_sources variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(list_file ${nested})
        get_filename_component(folder ${list_file} DIRECTORY)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# sorvell_layer(<name> [MOC] [USES <library>...] [PRIVATELY <library>...]): this folder as one static library.
function(sorvell_layer name)
    cmake_parse_arguments(arg "MOC" "" "USES;PRIVATELY" ${ARGN})
    sorvell_sources(sources *.cpp *.h)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
endfunction()

# sorvell_tests(<name> <library>...): this folder as the test program test_<name>.
function(sorvell_tests name)
    sorvell_sources(sources *.cpp *.h)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE test_support ${ARGN})
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
