// Decoding, encoding and the failure rules of Image.

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"

using namespace engine;

namespace {

// A PNG written by libpng directly: lets the tests cover colour types the
// engine never writes itself.
struct PngSpec {
    // Tests fill these members by position, as in {2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {10,
    // 250}}, so changing their order changes what those initialisers mean. The members from the
    // palette on have empty defaults and may be left out.
    int width, height, colorType, depth;
    bool interlaced = false;
    std::vector<uint8_t> rows;  // packed rows as libpng expects them
    std::vector<png_color> palette = {};
    std::vector<uint8_t> trans = {};  // palette alpha
    bool greyKey = false;             // tRNS key for grey value 0
};

// libpng calls this for every piece of the file it produces, so it appends and never replaces. The
// io pointer is the vector that writePng registers with png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Builds the whole PNG in memory. The height must not be zero, and s.rows must hold exactly that
// many rows of equal length, because the row length is worked out from its size.
std::vector<uint8_t> writePng(const PngSpec& s) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, s.width, s.height, s.depth, s.colorType,
                 s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette goes in before its transparency because tRNS entries for a palette image refer
    // to PLTE entries by index.
    if (!s.palette.empty()) png_set_PLTE(png, info, s.palette.data(), int(s.palette.size()));
    // The list may be shorter than the palette: PNG treats the colours without an entry as opaque.
    if (!s.trans.empty()) png_set_tRNS(png, info, s.trans.data(), int(s.trans.size()), nullptr);
    // The key must outlive the call below, and its zeroed members are what make grey value 0 the
    // transparent one.
    png_color_16 key{};
    if (s.greyKey) png_set_tRNS(png, info, nullptr, 0, &key);
    png_write_info(png, info);
    // Dividing the bytes by the height gives the packed row length for any depth: 8 one-bit pixels
    // take 1 byte, one 16-bit RGBA pixel takes 8.
    const size_t stride = s.rows.size() / s.height;
    std::vector<png_bytep> rows(s.height);
    // libpng takes non-const row pointers even for writing, hence the cast; it copies each row
    // before filtering it, so the spec is not changed.
    for (int y = 0; y < s.height; ++y) rows[y] = const_cast<png_bytep>(s.rows.data() + y * stride);
    // png_write_image runs all the Adam7 passes itself when the header says interlaced, so both
    // kinds of file share this call.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Compresses w × h pixels of interleaved components at quality 95. px must hold w * h * components
// bytes. The adjust hook lets a test change settings that the parameters do not cover, such as the
// stored colour space or the Adobe marker.
std::vector<uint8_t> writeJpeg(int w, int h, int components, J_COLOR_SPACE space,
                               const std::vector<uint8_t>& px, bool progressive = false,
                               const std::function<void(jpeg_compress_struct&)>& adjust = nullptr) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so the arguments must be
    // valid.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the memory itself and enlarges it as
    // needed; this function then has to free it.
    jpeg_mem_dest(&cinfo, &buf, &size);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, so the input description above must be complete
    // before this call.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    // Runs after the defaults, which would otherwise overwrite its changes, and before
    // jpeg_start_compress, which writes the first markers and fixes the settings.
    if (adjust) adjust(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter. For 16 RGB pixels
    // a row, scanline 2 starts at byte 2 * 16 * 3 = 96.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(px.data() + cinfo.next_scanline * w * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // buf and size get their final values when compression finishes, so the copy below must come
    // after this.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out(buf, buf + size);
    free(buf);
    return out;
}

// Decodes without a side limit of its own. Callers do not release the result: the fixture drains
// the autorelease pool after each test.
Image* decodeBytes(const std::vector<uint8_t>& b) {
    return Image::loadData(b.data(), b.size());
}

// Gives each test an empty log and a folder of its own, and removes the images and files
// afterwards.
class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Several tests count log lines, so lines left by an earlier test would spoil their
        // totals.
        LogSink::instance().clear();
        // The test's name is part of the folder's name, so tests of this fixture do not share
        // files.
        dir_ = std::filesystem::temp_directory_path() /
               ("kg-image-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // Images made during the test wait in the pool; draining here keeps them from piling up
        // across tests.
        AutoreleasePool::instance().drain();
        std::filesystem::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

// Four pixels with soft and hard alpha, used by the round trips.
const std::vector<uint8_t> kQuad = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 200, 100, 50, 13};

}  // namespace

// Four RGBA pixels need 2 * 2 * 4 = 16 bytes, the length that the accepted call passes and that
// the refused ones are built around.
TEST_F(ImageTest, FromRawCopiesAndChecksItsArguments) {
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width(), 2);
    EXPECT_EQ(img->height(), 2);
    EXPECT_EQ(img->dataLen(), 16u);
    EXPECT_EQ(img->format(), PixelFormat::RGBA8888);
    EXPECT_FALSE(img->isPremultiplied());
    EXPECT_EQ(img->pixel(1, 0), Color4(0, 255, 0, 128));
    EXPECT_EQ(img->pixel(0, 1), Color4(0, 0, 255, 0));
    // Column 2 lies outside a picture two wide: reading there gives transparent instead of
    // failing.
    EXPECT_EQ(img->pixel(2, 0), Color4::TRANSPARENT);
    // Different addresses show that the image holds its own copy, so the caller's buffer may go
    // away.
    EXPECT_NE(img->data(), kQuad.data());

    // One broken argument set per row: a byte too few, an unsupported depth, zero sides, a 2 × 4
    // size that needs 32 bytes, negative sides, and a side of 8193. The negative pair matters
    // because -2 * -2 * 4 is again 16, so the length test alone would accept it.
    struct Bad {
        size_t len;
        int w, h, bits;
    } cases[] = {{15, 2, 2, 8}, {16, 2, 2, 16},  {0, 0, 0, 8},
                 {16, 2, 4, 8}, {16, -2, -2, 8}, {16, 8193, 1, 8}};
    for (const Bad& c : cases) {
        LogSink::instance().clear();
        EXPECT_EQ(Image::fromRaw(kQuad.data(), c.len, c.w, c.h, c.bits), nullptr) << c.w << "x" << c.h;
        EXPECT_EQ(LogSink::instance().count("Image: fromRaw failed"), 1);
    }
}

// The third pixel of kQuad is blue with alpha 0. Comparing the whole buffer demands that colour
// under full transparency survives the file too.
TEST_F(ImageTest, PngRoundTripWithAlphaKeepsStraightPixels) {
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    ASSERT_TRUE(img->save(path("a.png"), true));
    Image* back = Image::loadFile(path("a.png"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->hadAlpha());
    EXPECT_EQ(std::vector<uint8_t>(back->data(), back->data() + back->dataLen()), kQuad);
}

TEST_F(ImageTest, AFramePictureWithSoftAlphaRoundTripsAsRgbaPng) {
    // Smooth colour, hard and soft edges and empty areas, as a dish picture
    // has: the file is an 8-bit RGBA PNG and reads back exactly.
    const int w = 300, h = 200;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            // Alpha is 0 up to column 40, climbs in steps of 12 to 228 at column 59, then varies
            // with both coordinates: column 60 in row 0 gives 420 % 256 = 164.
            const int a = x < 40 ? 0 : x < 60 ? (x - 40) * 12 : (x * 7 + y * 3) % 256;
            // Pixels with alpha 0 get colour 0, so this test does not depend on how hidden colour
            // is stored.
            p[0] = a ? uint8_t(x) : 0, p[1] = a ? uint8_t(y) : 0, p[2] = a ? uint8_t(x ^ y) : 0,
            p[3] = uint8_t(a);
        }
    Image* img = Image::fromRaw(px.data(), px.size(), w, h);
    const std::vector<uint8_t> bytes = img->encodePng(true);
    // 33 bytes are the 8-byte signature plus the IHDR chunk: 4 for length, 4 for type, 13 for data
    // and 4 for the CRC. The fixed offsets below are valid once the file is longer than that.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    // IHDR data starts at byte 16 with four bytes each for width and height, which puts the depth
    // at 24 and the colour type at 25.
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    EXPECT_EQ(bytes[25], 6) << "colour type RGBA";
    Image* back = Image::loadData(bytes.data(), bytes.size());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->hadAlpha());
    EXPECT_EQ(std::vector<uint8_t>(back->data(), back->data() + back->dataLen()), px);
}

// Saving without the alpha flag multiplies each colour by its alpha: green 255 at alpha 128 is
// stored as 128, and the fully transparent blue turns black. The upper-case extension must be
// accepted as well.
TEST_F(ImageTest, PngWithoutAlphaStoresTheColourOverBlack) {
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    ASSERT_TRUE(img->save(path("b.PNG")));
    Image* back = Image::loadFile(path("b.PNG"));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->hadAlpha());
    EXPECT_EQ(back->pixel(0, 0), Color4(255, 0, 0, 255));
    EXPECT_EQ(back->pixel(1, 0), Color4(0, 128, 0, 255));
    EXPECT_EQ(back->pixel(0, 1), Color4(0, 0, 0, 255));
    EXPECT_EQ(back->pixel(1, 1), Color4(mul255(200, 13), mul255(100, 13), mul255(50, 13), 255));
}

TEST_F(ImageTest, PremultipliedImagesAreUnpremultipliedForAlphaPng) {
    const std::vector<uint8_t> pre = {64, 32, 0, 128};
    Image* img = Image::fromRaw(pre.data(), pre.size(), 1, 1, 8, true);
    ASSERT_TRUE(img->isPremultiplied());
    ASSERT_TRUE(img->save(path("p.png"), true));
    Image* back = Image::loadFile(path("p.png"));
    ASSERT_NE(back, nullptr);
    // The first check ties the file to the shared helper, the second to plain numbers: 64 * 255 /
    // 128 = 127.5 gives 128, and 32 * 255 / 128 = 63.75 gives 64. With the helper alone, an error
    // inside it would go unnoticed.
    EXPECT_EQ(back->pixel(0, 0),
              Color4(unpremultiplyChannel(64, 128), unpremultiplyChannel(32, 128), 0, 128));
    EXPECT_EQ(back->pixel(0, 0), Color4(128, 64, 0, 128));
}

TEST_F(ImageTest, JpegRoundTripIsCloseAndOpaque) {
    // Flat 16×16 blocks survive quality 90 within a few levels.
    const int w = 32, h = 16;
    std::vector<uint8_t> px(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(y * w + x) * 4];
            // The colour changes at x = 16, on the edge of a 16-pixel block, so no block mixes the
            // two colours even if chroma is stored at half resolution.
            p[0] = x < 16 ? 200 : 20;
            p[1] = x < 16 ? 60 : 180;
            p[2] = 90;
            p[3] = 255;
        }
    Image* img = Image::fromRaw(px.data(), px.size(), w, h);
    ASSERT_TRUE(img->save(path("c.jpeg")));
    Image* back = Image::loadFile(path("c.jpeg"));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->hadAlpha());
    // These columns keep away from x = 16, where smoothing of the chroma on decoding may blend the
    // neighbours.
    for (int x : {2, 8, 24, 30}) {
        Color4 got = back->pixel(x, 8), want = img->pixel(x, 8);
        EXPECT_NEAR(got.r, want.r, 4);
        EXPECT_NEAR(got.g, want.g, 4);
        EXPECT_NEAR(got.b, want.b, 4);
        EXPECT_EQ(got.a, 255);
    }
}

// The images are separate objects with the same pixels, so equal output means that nothing but the
// content reaches the file.
TEST_F(ImageTest, EqualImagesGiveEqualBytes) {
    Image* a = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    Image* b = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    EXPECT_EQ(a->encodePng(true), b->encodePng(true));
    EXPECT_EQ(a->encodeJpeg(), b->encodeJpeg());
    // Two failed encodes would compare equal as well; this rules that out for JPEG.
    EXPECT_FALSE(a->encodeJpeg().empty());
}

TEST_F(ImageTest, SaveRefusesOtherExtensionsAndMissingFolders) {
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    EXPECT_FALSE(img->save(path("a.bmp")));
    // A name that merely ends in the letters png, without a dot, has no extension and is refused.
    EXPECT_FALSE(img->save(path("png")));
    // The folder is not created on demand, so this save fails although its extension is valid.
    EXPECT_FALSE(img->save(path("missing/a.png")));
    EXPECT_EQ(LogSink::instance().count("Image: save failed"), 3);
    EXPECT_FALSE(std::filesystem::exists(path("a.bmp")));
    // Nothing half-written is left next to the target.
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(ImageTest, SaveTellsTheListenerTheFullPath) {
    std::vector<std::string> told;
    // The listener captures a local by reference, so it must be removed before the test returns.
    const int id = Image::addSaveListener([&](const std::string& p) { told.push_back(p); });
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    EXPECT_TRUE(img->save(path("d.jpg")));
    // A refused save must not be reported; the final comparison would show a second entry.
    EXPECT_FALSE(img->save(path("d.gif")));
    Image::removeSaveListener(id);
    EXPECT_TRUE(img->save(path("e.jpg")));
    EXPECT_EQ(told, std::vector<std::string>{path("d.jpg")});
}

TEST_F(ImageTest, FormatIsRecognisedByContent) {
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    std::vector<uint8_t> png = img->encodePng(true);
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before loadFile reads them.
    std::ofstream(path("really-png.jpg"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    Image* back = Image::loadFile(path("really-png.jpg"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixel(1, 0), Color4(0, 255, 0, 128));
}

TEST_F(ImageTest, PngColourTypesAllBecomeRgba) {
    // Grey 8-bit.
    Image* grey = decodeBytes(writePng({2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {10, 250}}));
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->pixel(1, 0), Color4(250, 250, 250, 255));
    EXPECT_FALSE(grey->hadAlpha());
    // Grey 1-bit, expanded to 0 / 255.
    Image* bits = decodeBytes(writePng({8, 1, PNG_COLOR_TYPE_GRAY, 1, false, {0xA0}}));
    ASSERT_NE(bits, nullptr);
    // 0xA0 is 1010 0000 in binary with the leftmost pixel in the highest bit, so pixel 0 is white
    // and pixel 1 black.
    EXPECT_EQ(bits->pixel(0, 0), Color4(255, 255, 255, 255));
    EXPECT_EQ(bits->pixel(1, 0), Color4(0, 0, 0, 255));
    // Grey with a transparency key.
    PngSpec keyed{2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {0, 7}};
    keyed.greyKey = true;
    Image* key = decodeBytes(writePng(keyed));
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->hadAlpha());
    EXPECT_EQ(key->pixel(0, 0).a, 0);
    // 7 differs from the key, so this pixel stays opaque; just the exact key value turns
    // transparent.
    EXPECT_EQ(key->pixel(1, 0), Color4(7, 7, 7, 255));
    // Grey with alpha.
    Image* ga = decodeBytes(writePng({1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {90, 30}}));
    ASSERT_NE(ga, nullptr);
    EXPECT_EQ(ga->pixel(0, 0), Color4(90, 90, 90, 30));
    // Palette with transparency.
    PngSpec pal{2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1}};
    pal.palette = {{1, 2, 3}, {200, 150, 100}};
    // One alpha for two colours: index 0 gets 40, index 1 falls back to 255.
    pal.trans = {40};
    Image* p = decodeBytes(writePng(pal));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->hadAlpha());
    EXPECT_EQ(p->pixel(0, 0), Color4(1, 2, 3, 40));
    EXPECT_EQ(p->pixel(1, 0), Color4(200, 150, 100, 255));
    // 16-bit RGBA scaled with rounding: 0x8100 → 128 (keeping the high byte would give 129).
    Image* deep = decodeBytes(
        writePng({1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, false, {0x81, 0x00, 0x80, 0x7F, 0, 0, 0xFF, 0xFF}}));
    ASSERT_NE(deep, nullptr);
    // 0x8100 is 33024, and 33024 * 255 / 65535 is about 128.5, just below the half, so it rounds
    // down. 0x807F comes to about 127.996 and rounds up to 128.
    EXPECT_EQ(deep->pixel(0, 0), Color4(128, 128, 0, 255));
}

TEST_F(ImageTest, InterlacedPngDecodesLikeAPlainOne) {
    // Neither side is a multiple of 8, so Adam7's 8 × 8 pattern is cut off at the right and bottom
    // edges.
    const int w = 9, h = 7;
    std::vector<uint8_t> rgb(w * h * 3);
    // 9 * 7 * 3 makes 189 bytes, and stepping by the odd number 37 modulo 256 makes them all
    // different, so a misplaced pixel cannot go unnoticed.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 37);
    Image* plain = decodeBytes(writePng({w, h, PNG_COLOR_TYPE_RGB, 8, false, rgb}));
    Image* laced = decodeBytes(writePng({w, h, PNG_COLOR_TYPE_RGB, 8, true, rgb}));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(laced, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(plain->data(), plain->data() + plain->dataLen()),
              std::vector<uint8_t>(laced->data(), laced->data() + laced->dataLen()));
    // Compares the last pixel, bytes 186 to 188, with the source; two decodes that were wrong in
    // the same way would pass the check above.
    EXPECT_EQ(plain->pixel(8, 6),
              Color4(rgb[(6 * 9 + 8) * 3], rgb[(6 * 9 + 8) * 3 + 1], rgb[(6 * 9 + 8) * 3 + 2], 255));
}

TEST_F(ImageTest, JpegGreyAndProgressiveDecode) {
    std::vector<uint8_t> grey(16 * 8, 77);
    Image* g = decodeBytes(writeJpeg(16, 8, 1, JCS_GRAYSCALE, grey));
    ASSERT_NE(g, nullptr);
    // An exact match is possible because a flat block keeps just its average: (77 - 128) * 8 =
    // -408 is divisible by the quantiser step of 2 at quality 95.
    EXPECT_EQ(g->pixel(3, 3), Color4(77, 77, 77, 255));

    std::vector<uint8_t> rgb(16 * 8 * 3, 0);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 230;
    Image* p = decodeBytes(writeJpeg(16, 8, 3, JCS_RGB, rgb, true));
    ASSERT_NE(p, nullptr);
    // The stored colour went through YCbCr and quantising, so a few levels of difference are
    // allowed.
    EXPECT_NEAR(p->pixel(5, 5).r, 230, 3);
    EXPECT_NEAR(p->pixel(5, 5).g, 0, 3);
}

TEST_F(ImageTest, CmykJpegsDecodeToOpaqueRgb) {
    // One flat colour three ways: Adobe's inverted inks (its marker, as
    // libjpeg writes it), the same as YCCK, and plain inks without the marker.
    // Each colour is what its ink and the black leave of white: 200, 100, 0.
    const std::vector<uint8_t> inverted = {255, 128, 0, 200}, plain = {0, 127, 255, 55};
    // Repeats one four-byte ink over 16 × 16 pixels, so compression has no edges to blur and the
    // decoded colour can be checked closely.
    auto flat = [](const std::vector<uint8_t>& ink) {
        std::vector<uint8_t> px;
        for (int i = 0; i < 16 * 16; ++i) px.insert(px.end(), ink.begin(), ink.end());
        return px;
    };
    // With inverted inks, red is 255 * 200 / 255 = 200 and green 128 * 200 / 255, about 100. The
    // plain inks are 255 minus those values, so a decoder that misjudges the marker gets a clearly
    // different colour.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"Adobe CMYK", writeJpeg(16, 16, 4, JCS_CMYK, flat(inverted))},
        {"Adobe YCCK", writeJpeg(16, 16, 4, JCS_CMYK, flat(inverted), false,
                                 [](jpeg_compress_struct& c) { jpeg_set_colorspace(&c, JCS_YCCK); })},
        {"CMYK without the marker", writeJpeg(16, 16, 4, JCS_CMYK, flat(plain), false,
                                              [](jpeg_compress_struct& c) { c.write_Adobe_marker = FALSE; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image* img = decodeBytes(c.bytes);
        ASSERT_NE(img, nullptr);
        EXPECT_FALSE(img->hadAlpha());
        for (int x : {0, 7, 15}) {
            const Color4 got = img->pixel(x, x);
            EXPECT_NEAR(got.r, 200, 2);
            EXPECT_NEAR(got.g, 100, 2);
            EXPECT_NEAR(got.b, 0, 2);
            EXPECT_EQ(got.a, 255);
        }
    }
}

TEST_F(ImageTest, BadDataFailsWithOneLogLine) {
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    std::vector<uint8_t> png = img->encodePng(true);
    // A larger picture for the JPEG cases, so that half of its file is still more than a few
    // header bytes.
    std::vector<uint8_t> big(64 * 64 * 4, 100);
    std::vector<uint8_t> jpg = Image::fromRaw(big.data(), big.size(), 64, 64)->encodeJpeg();
    // This file is well formed and fails for its width alone, one above the limit of 8192.
    std::vector<uint8_t> wide =
        writePng({8193, 1, PNG_COLOR_TYPE_GRAY, 8, false, std::vector<uint8_t>(8193, 1)});
    std::vector<uint8_t> corrupt = png;
    // XOR with 0xFF flips every bit, so the byte is sure to change whatever it was. PNG protects
    // each chunk with a CRC, which exposes the change.
    corrupt[png.size() / 2] ^= 0xFF;

    // Cutting 20 bytes off the PNG removes the 12-byte IEND chunk and the end of the chunk before
    // it, so picture data is damaged too.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png truncated", std::vector<uint8_t>(png.begin(), png.end() - 20)},
        {"png corrupt", corrupt},
        {"jpeg truncated", std::vector<uint8_t>(jpg.begin(), jpg.begin() + jpg.size() / 2)},
        {"jpeg header only", std::vector<uint8_t>(jpg.begin(), jpg.begin() + 3)},
        {"png too wide", wide},
    };
    for (const Case& c : cases) {
        LogSink::instance().clear();
        EXPECT_EQ(decodeBytes(c.bytes), nullptr) << c.what;
        // Counts every line and not just the expected one, so messages from the image libraries
        // may not reach the log in addition.
        EXPECT_EQ(LogSink::instance().lines().size(), 1u) << c.what;
        EXPECT_TRUE(LogSink::instance().contains("Image: decode failed: <memory>")) << c.what;
    }
    // A null pointer is refused even with a length that claims ten bytes.
    EXPECT_EQ(Image::loadData(nullptr, 10), nullptr);
}

TEST_F(ImageTest, MissingFilesFailWithOneLogLine) {
    EXPECT_EQ(Image::loadFile(path("nothing.png")), nullptr);
    EXPECT_EQ(Image::loadFile(""), nullptr);
    // One line for each call: the empty name is reported like a missing file.
    EXPECT_EQ(LogSink::instance().count("Image: load failed"), 2);
}

TEST_F(ImageTest, NamesResolveThroughTheFileUtilities) {
    FileUtils& files = FileUtils::getInstance();
    std::filesystem::create_directories(dir_ / "assets" / "home");
    std::filesystem::create_directories(dir_ / "writable");
    files.setAssetRoot(path("assets"));
    files.setSearchPaths({"home"});
    // These settings live in a shared instance and would reach later tests, hence the reset at the
    // end.
    files.setWritablePath(path("writable"));
    Image* img = Image::fromRaw(kQuad.data(), kQuad.size(), 2, 2);
    // A relative save goes to the writable folder; the listener hears the full path.
    std::string told;
    const int id = Image::addSaveListener([&](const std::string& p) { told = p; });
    EXPECT_TRUE(img->save("shot.png", true));
    // The path would climb out of the writable folder, so the save is refused and no file may
    // appear beside it.
    EXPECT_FALSE(img->save("../escape.png", true));
    Image::removeSaveListener(id);
    // The plain concatenation requires writablePath() to end in a separator, though it was set
    // without one. The listener overwrites its string, so this also shows that the refused save
    // was not announced.
    EXPECT_EQ(told, files.writablePath() + "shot.png");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "writable" / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "escape.png"));
    // A relative name is found under the search paths.
    std::filesystem::copy_file(dir_ / "writable" / "shot.png", dir_ / "assets" / "home" / "pic.png");
    // The bare name must be found in assets/home, the folder that the search path adds below the
    // asset root.
    Image* found = Image::loadFile("pic.png");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->pixel(1, 0), Color4(0, 255, 0, 128));
    EXPECT_EQ(Image::loadFile("nothere.png"), nullptr);
    files.resetForTests();
}

// The limit is inclusive and holds for each side separately; zero is refused too.
TEST(ImageLimits, SidesAbove8192AreRefused) {
    EXPECT_TRUE(Image::sizeAllowed(8192, 8192));
    EXPECT_TRUE(Image::sizeAllowed(1, 1));
    EXPECT_FALSE(Image::sizeAllowed(8193, 1));
    EXPECT_FALSE(Image::sizeAllowed(1, 8193));
    EXPECT_FALSE(Image::sizeAllowed(0, 5));
    // The product of these sides is 2 to the power of 80, beyond 64 bits, so a check that
    // multiplies first would overflow.
    EXPECT_FALSE(Image::sizeAllowed(int64_t(1) << 40, int64_t(1) << 40));
}

// Files of 40 and 41 pixels are tried against a limit of 40: equal passes, one more on either side
// is refused, and 0 means no extra limit.
TEST_F(ImageTest, AMaxSideRefusesLargerPicturesFromTheirHeader) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int maxSide;
        bool ok;
    };
    const std::vector<uint8_t> grey(40 * 40, 7);
    const Case cases[] = {
        {"png at the limit", writePng({40, 40, PNG_COLOR_TYPE_GRAY, 8, false, grey}), 40, true},
        {"png one wider", writePng({41, 1, PNG_COLOR_TYPE_GRAY, 8, false, std::vector<uint8_t>(41, 7)}), 40,
         false},
        {"png one taller", writePng({1, 41, PNG_COLOR_TYPE_GRAY, 8, false, std::vector<uint8_t>(41, 7)}), 40,
         false},
        {"png without a limit", writePng({41, 1, PNG_COLOR_TYPE_GRAY, 8, false, std::vector<uint8_t>(41, 7)}),
         0, true},
        {"jpeg at the limit", writeJpeg(40, 40, 1, JCS_GRAYSCALE, grey), 40, true},
        {"jpeg one wider", writeJpeg(41, 40, 1, JCS_GRAYSCALE, std::vector<uint8_t>(41 * 40, 7)), 40, false},
    };
    for (const Case& c : cases) {
        LogSink::instance().clear();
        Image* image = Image::loadData(c.bytes.data(), c.bytes.size(), c.maxSide);
        EXPECT_EQ(image != nullptr, c.ok) << c.what;
        // The message must appear exactly when the picture is refused, which tells a size refusal
        // apart from a decoding error.
        EXPECT_EQ(LogSink::instance().contains("(size refused)"), !c.ok) << c.what;
    }
}
