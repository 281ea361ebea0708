# The application folder, build/<preset>/assets: a copy of assets/, the two fonts and the face cascade.
set(SORVELL_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

find_program(SORVELL_PYTHON python3 REQUIRED)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(asset ${assets})
    configure_file(${CMAKE_SOURCE_DIR}/assets/${asset} ${SORVELL_ASSETS_DIR}/${asset} COPYONLY)
endforeach()

foreach(weight Regular Bold)
    find_file(SORVELL_FONT_${weight} NotoSansCJK-${weight}.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
    set(font ${SORVELL_ASSETS_DIR}/fonts/NotoSansCJKsc-${weight}.otf)
    if(NOT EXISTS ${font})
        execute_process(
            COMMAND ${SORVELL_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/tools/extract-font-face
                    ${SORVELL_FONT_${weight}} NotoSansCJKsc-${weight} ${font}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

find_file(SORVELL_FACE_CASCADE haarcascade_frontalface_alt.xml PATHS /usr/share/opencv4/haarcascades REQUIRED)
configure_file(${SORVELL_FACE_CASCADE} ${SORVELL_ASSETS_DIR}/cascades/haarcascade_frontalface_alt.xml COPYONLY)
