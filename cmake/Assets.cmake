find_program(NODE node HINTS ${PROJECT_SOURCE_DIR}/build/node/node_modules/.bin REQUIRED)

# The baker knows best what is out of date, and returns at once when nothing is.
add_custom_target(assets ALL
    COMMAND ${NODE} tools/baker/bake.cjs --out ${TRESSIVAL_ASSETS_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking assets"
    VERBATIM)
