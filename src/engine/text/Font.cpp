/*
 * Opens a font file once and serves it through two libraries: HarfBuzz turns text into glyph
 * indices and advances, FreeType turns a glyph index into a coverage picture. Open loads the
 * bytes, builds both sides over that one buffer and takes the metrics as shares of the em. Shape
 * and Rasterize then work from the handles kept in Faces and change its buffer and glyph slot as
 * they go, so calls on one Font must not overlap, although they are const.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Error("FreeType could not start");
        return lib;
    }();
    return library;
}
// Ids start at 1 and count up, so atlas entries of a font that is gone cannot match a newer one.
std::uint64_t nextFontId = 1;
}  // namespace

struct Font::Faces {
    std::vector<FT_Byte> bytes;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    FT_Stroker stroker = nullptr;
    float unitsPerEm = 1000;
    mutable hb_buffer_t* buffer = nullptr;
    // Users go before what they use: font, face, blob, then the FreeType handles. The bytes are
    // freed after this body has run, because both libraries read from them in place.
    ~Faces() {
        if (buffer) hb_buffer_destroy(buffer);
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in || !Library()) return nullptr;
    auto faces = std::make_unique<Faces>();
    faces->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (FT_New_Memory_Face(Library(), faces->bytes.data(), static_cast<FT_Long>(faces->bytes.size()), 0, &faces->face) != 0)
        return nullptr;
    // READONLY makes the blob point at the bytes instead of copying them, so the vector must not
    // be resized while the blob lives.
    faces->blob = hb_blob_create(reinterpret_cast<const char*>(faces->bytes.data()),
                                 static_cast<unsigned>(faces->bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    faces->hbFace = hb_face_create(faces->blob, 0);
    faces->hbFont = hb_font_create(faces->hbFace);
    auto upem = static_cast<int>(hb_face_get_upem(faces->hbFace));
    faces->unitsPerEm = static_cast<float>(upem > 0 ? upem : 1000);
    // With the scale equal to the units per em, HarfBuzz reports positions in font units; Shape
    // divides by the same number.
    hb_font_set_scale(faces->hbFont, upem, upem);
    faces->buffer = hb_buffer_create();
    FT_Stroker_New(Library(), &faces->stroker);

    std::unique_ptr<Font> font(new Font());
    FT_Face f = faces->face;
    font->_family = f->family_name ? f->family_name : file.stem().string();
    font->_id = nextFontId++;
    float em = static_cast<float>(f->units_per_EM ? f->units_per_EM : 1000);
    font->_ascender = f->ascender / em;
    font->_descender = f->descender / em;
    font->_lineHeight = f->height / em;
    // OS/2 tables carry a cap height from version 2 on; without one the default share of 0.7
    // stays.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2)); os2 && os2->version >= 2 && os2->sCapHeight > 0)
        font->_capHeight = os2->sCapHeight / em;
    font->_faces = std::move(faces);
    return font;
}

Font::~Font() = default;

// Index 0 is the font's missing-glyph picture, so it means the character is not there.
bool Font::HasCharacter(char32_t c) const { return FT_Get_Char_Index(_faces->face, c) != 0; }

std::vector<ShapedGlyph> Font::Shape(std::string_view utf8, float size) const {
    hb_buffer_t* buffer = _faces->buffer;
    hb_buffer_reset(buffer);
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_faces->hbFont, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    // An advance of 1024 in a font of 2048 units per em becomes 1024 * 40 / 2048 = 20 at size 40.
    float k = size / _faces->unitsPerEm;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i].glyph = info[i].codepoint;
        glyphs[i].cluster = info[i].cluster;
        glyphs[i].advance = pos[i].x_advance * k;
        glyphs[i].offset = {pos[i].x_offset * k, pos[i].y_offset * k};
    }
    return glyphs;
}

bool Font::Rasterize(std::uint32_t glyph, int pixelSize, bool bold, float strokePixels, GlyphBitmap& out) const {
    FT_Face face = _faces->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, pixelSize))) != 0) return false;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (bold) {
        // Outlines are in 1/64 pixel: at 48 pixels this is 48 * 64 / 24 = 128, two pixels more
        // width and one more height.
        FT_Pos strength = static_cast<FT_Pos>(pixelSize * 64 / 24);
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength / 2);
    }
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return false;
    if (strokePixels > 0) {
        FT_Stroker_Set(_faces->stroker, static_cast<FT_Fixed>(strokePixels * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outside border covers the glyph's inside too, so no gap shows between it and the fill.
        FT_Glyph_StrokeBorder(&shape, _faces->stroker, 0, 1);
    }
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        // On failure the outline was not replaced by a bitmap, so it is still ours to free; out
        // has not been touched by then.
        FT_Done_Glyph(shape);
        return false;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    // Bitmap rows lie pitch bytes apart, which can be more than the width, so they are packed one
    // by one.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<std::size_t>(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
    FT_Done_Glyph(shape);
    return true;
}

}  // namespace engine
