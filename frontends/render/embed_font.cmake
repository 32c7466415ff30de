# Writes the 256 glyphs of a gzipped PSF1 font (8x16) as a C++ array.
# Called with -DFONT=<font.psf.gz> -DGZIP=<gzip> -DOUTPUT=<file.cpp>.
set(psf ${OUTPUT}.psf)
execute_process(COMMAND ${GZIP} -dc ${FONT} OUTPUT_FILE ${psf} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Cannot decompress ${FONT}")
endif()

# PSF1 header: magic 36 04, mode (bit 0 set means 512 glyphs), bytes per glyph.
file(READ ${psf} header LIMIT 4 HEX)
string(SUBSTRING "${header}" 0 4 magic)
string(SUBSTRING "${header}" 4 2 mode)
string(SUBSTRING "${header}" 6 2 height)
math(EXPR glyph_count_flag "0x${mode} & 1")
if(NOT magic STREQUAL "3604" OR NOT glyph_count_flag EQUAL 0 OR NOT height STREQUAL "10")
  message(FATAL_ERROR "${FONT} is not a PSF1 font of 256 glyphs of 16 rows (header ${header})")
endif()

file(READ ${psf} glyphs OFFSET 4 LIMIT 4096 HEX)
string(LENGTH "${glyphs}" digits)
if(NOT digits EQUAL 8192)
  message(FATAL_ERROR "${FONT} is too short")
endif()
# One glyph (16 bytes) per line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," glyphs "${glyphs}")
string(REGEX REPLACE "((0x..,){16})" "    \\1\n" glyphs "${glyphs}")

file(WRITE ${OUTPUT} "// Generated from ${FONT} at build time.\n"
                     "#include \"frontends/render/font.h\"\n\n"
                     "namespace render {\n\n"
                     "const std::array<std::uint8_t, kGlyphBytes * kGlyphCount> kGlyphs = {\n"
                     "${glyphs}};\n\n"
                     "}  // namespace render\n")
file(REMOVE ${psf})
