# Native build: the portable core as a static library, its tests, the data
# tools, the benchmarks and (with clang and BSC5P_FUZZ) the fuzz targets.
option(BSC5P_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(BSC5P_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(BSC5P_SANITIZE OR BSC5P_FUZZ)
    set(BSC5P_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${BSC5P_SANITIZER_FLAGS})
    add_link_options(${BSC5P_SANITIZER_FLAGS})
endif()

add_library(bsc5p_core STATIC ${BSC5P_CORE_SOURCES} ${BSC5P_POSIX_SOURCES})
target_include_directories(bsc5p_core PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(bsc5p_core PRIVATE ${BSC5P_WARNINGS})

enable_testing()
if(BSC5P_FUZZ)
    add_subdirectory(tests/fuzz)
else()
    add_subdirectory(tools)
    add_subdirectory(tests/native)
    add_subdirectory(tests/astro)
    add_subdirectory(bench)
    add_subdirectory(tests/release)
    add_subdirectory(tests/scripts)
endif()
