# Loading a skin package through ReadPackage, against zlib inflate of the
# same compressed bytes alone, in the same run; and `skintool info` on
# packages of many sections.
kavro_program(bench_skin SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_skin.cpp
  LINKS kavro_skin_data benchmark::benchmark)
target_compile_definitions(bench_skin PRIVATE KAVRO_SKINTOOL="$<TARGET_FILE:skintool>")
add_dependencies(bench_skin skintool)
