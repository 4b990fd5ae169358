# SPDX-License-Identifier: MIT
# The program's version block: its reader in pasyans_core, the writer that
# builds it, and pasyans_embed_version() to put it into an executable.
target_sources(pasyans_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ElfSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionBlock.cpp
)

set(PASYANS_TOOLS_DIR ${CMAKE_CURRENT_LIST_DIR}/../tools)
cmake_path(NORMAL_PATH PASYANS_TOOLS_DIR)

# The writer, shared by the generator and the tests that build odd blocks of
# their own.
add_library(pasyans_versionblock_writer STATIC ${PASYANS_TOOLS_DIR}/VersionBlockWriter.cpp)
target_include_directories(pasyans_versionblock_writer PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(mkversionblock ${PASYANS_TOOLS_DIR}/mkversionblock.cpp)
target_link_libraries(mkversionblock PRIVATE pasyans_versionblock_writer)

# pasyans_embed_version(<target>)
# Links the block of PROJECT_VERSION into <target> as the ELF section where
# FileVersion() looks for it.
function(pasyans_embed_version target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND mkversionblock ${PROJECT_VERSION} ${out}
    DEPENDS mkversionblock
    COMMENT "Generating the version block of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  # Nothing refers to the block, so keep the linker from dropping it even
  # if the sources ever move into a static library.
  target_link_options(${target} PRIVATE "LINKER:--undefined=pasyans_version_block")
endfunction()
