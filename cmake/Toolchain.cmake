set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Fused multiply-adds would make a recorded play end differently from one processor to the next.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict) # misfires on "text" + std::string
endif()

set(TRUNDLE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers; any finding ends the program")
if(TRUNDLE_SANITIZERS)
    add_compile_options(-fsanitize=${TRUNDLE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${TRUNDLE_SANITIZERS})
    # An empty optional, or an index between a vector's size and its capacity, is memory that the sanitizers call good.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

option(TRUNDLE_FUZZING "Trace branches and comparisons for trundle-fuzz, the only program that then links" OFF)
if(TRUNDLE_FUZZING)
    add_compile_options(-fsanitize-coverage=trace-pc,trace-cmp)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
