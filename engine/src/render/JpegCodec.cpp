#include "JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"

namespace engine {
namespace {

// libjpeg's error manager plus our jump target; plain data only, so the
// longjmp out of the callbacks skips no destructors.
struct JpegErrors {
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onFatal(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings that mean corrupt or truncated data end the decode; the harmless
// ones (stray bytes between markers, unknown revisions) are let through.
void onMessage(j_common_ptr cinfo, int level) {
    if (level != -1) return;
    int code = cinfo->err->msg_code;
    if (code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM ||
        code == JWRN_BOGUS_ICC)
        return;
    onFatal(cinfo);
}

void installErrors(JpegErrors& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = onFatal;
    err.pub.emit_message = onMessage;
    err.message[0] = 0;
}

struct JpegDecodeJob {
    jpeg_decompress_struct cinfo;
    JpegErrors err;
    const uint8_t* in = nullptr;
    size_t inLen = 0;
    DecodedPixels* out = nullptr;
    const char* refusal = nullptr;
};

/// CMYK pixels to opaque RGB in place: each colour is what its ink and the
/// black leave of white. Adobe's files (those with its marker, YCCK among
/// them) store every ink inverted, as the share of white left.
void cmykToRgba(PictureBytes& pixels, bool inverted) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        uint8_t* p = &pixels[i];
        uint32_t white[4];
        for (int c = 0; c < 4; ++c) white[c] = inverted ? p[c] : 255u - p[c];
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(mul255(white[c], white[3]));
        p[3] = 255;
    }
}

bool runDecode(JpegDecodeJob& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = &job.err.pub;
    installErrors(job.err);
    if (setjmp(job.err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, job.in, static_cast<unsigned long>(job.inLen));
    jpeg_read_header(&cinfo, TRUE);
    if (!job.out->sizeAllowed(cinfo.image_width, cinfo.image_height)) {
        job.refusal = "size refused";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg gives CMYK (YCCK turned into it) but no RGB of it: that is ours.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4) ERREXIT(&cinfo, JERR_CONVERSION_NOTIMPL);
    const size_t stride = size_t(cinfo.output_width) * 4;
    job.out->width = static_cast<int>(cinfo.output_width);
    job.out->height = static_cast<int>(cinfo.output_height);
    job.out->hadAlpha = false;
    job.out->rgba.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = job.out->rgba.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    if (cmyk) cmykToRgba(job.out->rgba, cinfo.saw_Adobe_marker);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

struct JpegEncodeJob {
    jpeg_compress_struct cinfo;
    JpegErrors err;
    const uint8_t* rows = nullptr;
    int width = 0, height = 0;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool runEncode(JpegEncodeJob& job) {
    jpeg_compress_struct& cinfo = job.cinfo;
    cinfo.err = &job.err.pub;
    installErrors(job.err);
    if (setjmp(job.err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &job.buffer, &job.size);
    cinfo.image_width = static_cast<JDIMENSION>(job.width);
    cinfo.image_height = static_cast<JDIMENSION>(job.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = size_t(job.width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        auto row = const_cast<JSAMPROW>(job.rows + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool isJpegData(const uint8_t* bytes, size_t len) {
    return len >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool decodeJpeg(const uint8_t* bytes, size_t len, DecodedPixels& out) {
    JpegDecodeJob job{};
    job.in = bytes;
    job.inLen = len;
    job.out = &out;
    if (runDecode(job)) return true;
    out.rgba.clear();
    out.error = job.refusal ? job.refusal : (job.err.message[0] ? job.err.message : "libjpeg failure");
    return false;
}

bool encodeJpeg(const uint8_t* rgbRows, int width, int height, std::vector<uint8_t>& out) {
    JpegEncodeJob job{};
    job.rows = rgbRows;
    job.width = width;
    job.height = height;
    bool ok = runEncode(job);
    out.clear();
    if (ok) out.assign(job.buffer, job.buffer + job.size);
    std::free(job.buffer);
    return ok;
}

}  // namespace engine
