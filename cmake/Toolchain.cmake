set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(TULVEX_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

# Relative paths let several checkouts share one compiler cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ccache)
# A forked linker may still hold the painter open when the build runs it.
add_link_options(-fuse-ld=mold LINKER:--no-fork)

# Fused multiply-adds would make a replay depend on the processor. Designated initialisers leave fields out on
# purpose, and g++ 12 reports overlaps inside std::string that do not exist.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict
                    -Wno-maybe-uninitialized)

# Instruments the targets of the calling folder when TULVEX_SANITIZE is on.
macro(tulvex_sanitize_folder)
  if(TULVEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
  endif()
endmacro()

# Sets `result` to every source file below `folder`.
function(tulvex_sources result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()
