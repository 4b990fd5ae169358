# SPDX-License-Identifier: MIT
# The program's version resource: the reader in pasyans_core, the build-time
# generator of the version block, and pasyans_embed_version() to put the
# block into an executable.

# The section finder, the block reader and the platform-named calls on them.
target_sources(pasyans_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ElfSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.cpp
)

set(PASYANS_TOOLS_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools)
cmake_path(NORMAL_PATH PASYANS_TOOLS_DIR)

# The block writer, shared by the generator and the tests that build odd
# blocks of their own.
add_library(pasyans_versionblock_writer STATIC ${PASYANS_TOOLS_DIR}/VersionBlockWriter.cpp)
target_include_directories(pasyans_versionblock_writer PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(mkversionblock ${PASYANS_TOOLS_DIR}/mkversionblock.cpp)
target_link_libraries(mkversionblock PRIVATE pasyans_versionblock_writer)

# pasyans_embed_version(<target>)
# Generates the version block from PROJECT_VERSION and links it into
# <target> as the ELF section .pasyans_version, where GetFileVersionInfoA
# looks for it.
function(pasyans_embed_version target)
  # What the block says besides the version numbers. Kept in here because
  # the caller's directory does not see this file's variables.
  set(translation 041904E3)
  set(strings
    "CompanyName=Pasyans developers"
    "FileDescription=Пасьянс \"Брезальный торвиль\""
    "InternalName=pasyans"
    "LegalCopyright=MIT License"
    "OriginalFilename=pasyans"
    "ProductName=Пасьянс \"Брезальный торвиль\""
  )
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp)
  set(string_args)
  foreach(s IN LISTS strings)
    list(APPEND string_args --string "${s}")
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND mkversionblock --version ${PROJECT_VERSION}
            --translation ${translation}
            ${string_args} --output ${out}
    DEPENDS mkversionblock
    COMMENT "Generating the version block of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # Nothing refers to the block, so keep the linker from dropping it even
  # if the sources ever move into a static library.
  target_link_options(${target} PRIVATE "LINKER:--undefined=pasyans_version_block")
endfunction()
