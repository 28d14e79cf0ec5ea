# The barcode tests read the symbols back with zxing-cpp (libzxing-dev) when
# it is installed; without it those checks are skipped.
foreach(t IN ITEMS extlibs_ZintPdf417EncoderTest extlibs_clsPDFTest)
  if(TARGET ${t} AND TARGET PkgConfig::ZXING)
    target_link_libraries(${t} PRIVATE PkgConfig::ZXING)
    target_compile_definitions(${t} PRIVATE RD_HAVE_ZXING ZX_USE_UTF8)
  endif()
endforeach()
