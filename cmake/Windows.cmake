# Cross build: BSC5P.dll, the reference host Tavorlin.exe, and the tests that
# run the real DLL in the real host under Wine.
enable_language(RC)

# No MinGW runtime DLLs (libgcc, libstdc++, winpthread) and no link time stamp,
# so the files are the same on every build.
set(BSC5P_WINDOWS_LINK_FLAGS -static -static-libgcc -static-libstdc++
    -Wl,--no-insert-timestamp)
# Resources are written in UTF-8; windres turns them into UTF-16 resources,
# which LoadStringA hands out in the system's ANSI code page.
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")

# Import library for the host's services, made from our own .def file, so the
# DLL imports them by name from Tavorlin.exe.
set(BSC5P_HOST_IMPLIB ${CMAKE_BINARY_DIR}/libTavorlin.a)
add_custom_command(OUTPUT ${BSC5P_HOST_IMPLIB}
    COMMAND ${CMAKE_DLLTOOL} --kill-at -d ${CMAKE_SOURCE_DIR}/plugin/TavorlinImports.def
            -D Tavorlin.exe -l ${BSC5P_HOST_IMPLIB}
    DEPENDS ${CMAKE_SOURCE_DIR}/plugin/TavorlinImports.def
    COMMENT "Import library for Tavorlin.exe")
add_custom_target(tavorlin_implib DEPENDS ${BSC5P_HOST_IMPLIB})

# Everything of the DLL but its start-up file, compiled once: BSC5P.dll links
# it with plugin/DllMainWindows.cpp, and the Windows suite links it a second
# time with a start-up made to fail (tests/wine).
set(BSC5P_DLL_MAIN ${CMAKE_SOURCE_DIR}/plugin/DllMainWindows.cpp)
set(BSC5P_DLL_SOURCES ${BSC5P_CORE_SOURCES} ${BSC5P_WINDOWS_SOURCES})
list(REMOVE_ITEM BSC5P_DLL_SOURCES ${BSC5P_DLL_MAIN})
configure_file(cmake/BSC5PVersion.h.in ${CMAKE_BINARY_DIR}/generated/BSC5PVersion.h)
add_library(bsc5p_dll_objects OBJECT ${BSC5P_DLL_SOURCES} resources/BSC5P.rc)
target_include_directories(bsc5p_dll_objects PRIVATE ${CMAKE_SOURCE_DIR}
    ${CMAKE_BINARY_DIR}/generated ${CMAKE_SOURCE_DIR}/resources)
# -fno-threadsafe-statics: the host calls the plug-in on one thread only, and
# the guard of a function-local static would make the runtime create a
# semaphore at the first one, which nothing closes: one handle left in the
# host at every unload.
set(BSC5P_DLL_COMPILE_OPTIONS ${BSC5P_WARNINGS} -O2 -fno-threadsafe-statics)
target_compile_options(bsc5p_dll_objects PRIVATE ${BSC5P_DLL_COMPILE_OPTIONS})

# A library of the objects above and one start-up file.
function(bsc5p_add_plugin_library target)
    add_library(${target} SHARED $<TARGET_OBJECTS:bsc5p_dll_objects> ${BSC5P_DLL_MAIN}
        ${CMAKE_SOURCE_DIR}/plugin/BSC5P.def)
    set_target_properties(${target} PROPERTIES PREFIX "")
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${BSC5P_DLL_COMPILE_OPTIONS})
    add_dependencies(${target} tavorlin_implib)
    # Stripped: the symbol table would carry the build folder's paths.
    target_link_options(${target} PRIVATE ${BSC5P_WINDOWS_LINK_FLAGS} -Wl,--kill-at -s)
    target_link_libraries(${target} PRIVATE ${BSC5P_HOST_IMPLIB} user32 gdi32 kernel32)
endfunction()

bsc5p_add_plugin_library(BSC5P)
set_target_properties(BSC5P PROPERTIES OUTPUT_NAME BSC5P)

# CLI11 (Debian's libcli11-dev, header-only) for the host's command line: its
# folder is copied into the build, so the cross build sees CLI11 and no
# other native header.
find_path(BSC5P_CLI11_SYSTEM_INCLUDE CLI/CLI.hpp PATHS /usr/include NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${BSC5P_CLI11_SYSTEM_INCLUDE}/CLI DESTINATION ${CMAKE_BINARY_DIR}/cli11)
set(BSC5P_CLI11_INCLUDE ${CMAKE_BINARY_DIR}/cli11)

if(EXISTS ${CMAKE_SOURCE_DIR}/host/CMakeLists.txt)
    add_subdirectory(host)
    add_subdirectory(hostcheck)
endif()

enable_testing()
if(EXISTS ${CMAKE_SOURCE_DIR}/tests/wine/CMakeLists.txt)
    add_subdirectory(tests/wine)
endif()
