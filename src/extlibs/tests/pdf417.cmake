# The barcode tests read the symbols back with zxing-cpp (libzxing-dev) when
# it is installed; without it those checks are skipped.
if(TARGET extlibs_tests AND TARGET PkgConfig::ZXING)
  target_link_libraries(extlibs_tests PRIVATE PkgConfig::ZXING)
  target_compile_definitions(extlibs_tests PRIVATE RD_HAVE_ZXING ZX_USE_UTF8)
endif()
