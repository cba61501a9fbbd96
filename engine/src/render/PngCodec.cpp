/*
 * Turns PNG bytes into RGBA rows and rows into PNG bytes, wholly in memory. decodePng() and
 * encodePng() fill a job in their own frame and pass it to runDecode() or runEncode(), where
 * libpng reaches the job's PngIo through the callbacks. An error raised in libpng or by
 * readBytes() goes to onError(), which jumps back to the setjmp of the running function; that
 * frees the libpng structs and returns false, and the outer function empties the output.
 */
#include "PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/render/Image.h"

namespace engine {
namespace {

// Everything the libpng callbacks touch is plain data: a longjmp out of them
// skips no destructors.
struct PngIo {
    const uint8_t* in = nullptr;
    size_t inLen = 0;
    size_t inPos = 0;
    std::vector<uint8_t>* out = nullptr;
    char message[160] = {};
};

PngIo* ioOf(png_structp png) {
    return static_cast<PngIo*>(png_get_io_ptr(png));
}

// libpng requires that an error handler not return, so this one leaves by the jump. The text is
// copied into the job first, cut to 159 characters if longer, for decodePng() to report.
void onError(png_structp png, png_const_charp msg) {
    auto* io = static_cast<PngIo*>(png_get_error_ptr(png));
    std::snprintf(io->message, sizeof io->message, "%s", msg ? msg : "libpng error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep dst, size_t n) {
    PngIo* io = ioOf(png);
    // inPos never passes inLen, so the subtraction cannot wrap, as inPos + n could. With 96 of 100
    // bytes read, a request for 8 fails.
    if (io->inLen - io->inPos < n) png_error(png, "truncated data");
    std::memcpy(dst, io->in + io->inPos, n);
    io->inPos += n;
}

void writeBytes(png_structp png, png_bytep src, size_t n) {
    PngIo* io = ioOf(png);
    io->out->insert(io->out->end(), src, src + n);
}

void flushNothing(png_structp) {}

// State of one decode; lives in the caller's frame so the setjmp frame below
// holds nothing that needs destroying.
struct PngDecodeJob {
    PngIo io;
    DecodedPixels* out = nullptr;
    std::vector<png_bytep> rows;
    bool sizeRefused = false;
};

bool runDecode(PngDecodeJob& job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job.io, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Errors from here on land in this branch. png and info are set before the setjmp and stay
    // unchanged until destroyed, so both still hold their values after a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &job.io, readBytes);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_read_info(png, info);

    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
    // The header alone decides this, before any memory is reserved for pixels.
    if (!job.out->sizeAllowed(w, h)) {
        job.sizeRefused = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    bool hasKey = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    job.out->hadAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasKey;

    // The transforms below bring every colour type to four 8-bit channels. A 4-bit grey picture
    // without tRNS is widened to 8 bits, spread to RGB and given a filler byte of 255 as alpha.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasKey) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!job.out->hadAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Must come before png_read_update_info(), so that png_read_image() merges the passes of an
    // interlaced picture.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced w * 4 bytes apart; a longer row would run into the next
    // one.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row layout");

    job.out->width = static_cast<int>(w);
    job.out->height = static_cast<int>(h);
    job.out->rgba.resize(size_t(w) * h * 4);
    job.rows.resize(h);
    // These point into rgba, which must not be resized until the reading is done.
    for (png_uint_32 y = 0; y < h; ++y) job.rows[y] = job.out->rgba.data() + size_t(y) * w * 4;
    png_read_image(png, job.rows.data());
    // Reads on to the end chunk, so a file cut off after its last row still fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

struct PngEncodeJob {
    PngIo io;
    const uint8_t* rows = nullptr;
    int width = 0, height = 0, channels = 4;
    std::vector<png_const_bytep> rowPointers;
};

bool runEncode(PngEncodeJob& job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job.io, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &job.io, writeBytes, flushNothing);
    png_set_IHDR(png, info, job.width, job.height, 8,
                 job.channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The engine writes frame-sized pictures while the game waits: zlib's
    // fastest level and one filter (each row against the one above) are
    // several times faster than the defaults for a slightly larger file.
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < job.height; ++y) png_write_row(png, job.rowPointers[y]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool isPngData(const uint8_t* bytes, size_t len) {
    // The length is tested first because the signature check reads eight bytes.
    return len >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}

bool decodePng(const uint8_t* bytes, size_t len, DecodedPixels& out) {
    PngDecodeJob job;
    job.io.in = bytes;
    job.io.inLen = len;
    job.out = &out;
    if (runDecode(job)) return true;
    // Only the pixels are emptied: width, height and hadAlpha may already be set from the header,
    // so callers must go by the return value.
    out.rgba.clear();
    out.error = job.sizeRefused ? "size refused" : (job.io.message[0] ? job.io.message : "libpng failure");
    return false;
}

bool encodePng(const uint8_t* rows, int width, int height, int channels, std::vector<uint8_t>& out) {
    PngEncodeJob job;
    job.io.out = &out;
    job.rows = rows;
    job.width = width;
    job.height = height;
    job.channels = channels;
    job.rowPointers.resize(height);
    // Rows are packed without padding: at width 5 with 3 channels, row 2 starts at byte 30.
    for (int y = 0; y < height; ++y) job.rowPointers[y] = rows + size_t(y) * width * channels;
    // writeBytes() appends, so earlier contents would end up in front of the PNG.
    out.clear();
    if (runEncode(job)) return true;
    out.clear();
    return false;
}

}  // namespace engine
