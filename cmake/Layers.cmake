# Sets `result` to every C++ source under the given folders, which are relative to the calling list file.
function(tressival_sources result)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    list(TRANSFORM patterns APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library from every source under FOLDERS. Includes are spelled from the repository's root.
function(tressival_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    tressival_sources(sources ${LAYER_FOLDERS})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${LAYER_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    tressival_precompile(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
    # Nothing refers to a class that registers itself from a static initialiser, so the linker would leave it out.
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()

# Reading the standard library's headers is most of an unoptimised compilation.
function(tressival_precompile name)
    if(TRESSIVAL_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE
            <algorithm> <array> <cmath> <deque> <functional> <map> <memory> <optional> <set> <string> <vector> ${ARGN})
    endif()
endfunction()
