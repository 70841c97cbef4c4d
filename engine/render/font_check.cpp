/*
 * Walks a font file in memory and reports the first thing that would send a reader out of bounds
 * or into endless recursion. Checker::run goes from the outside in: table directory, fixed header
 * fields, table sizes, character map, then the glyphs one by one. Each stage relies on the bounds
 * proved by the one before, so the order matters. Simple outlines are decoded point by point,
 * while composite ones recurse through checkGlyph, which keeps a state per glyph to share results
 * and catch loops. The first failure leaves its text in why_ and ends the run.
 */
#include "engine/render/font_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/checked_size.h"

namespace eng {

namespace {

// Big-endian reads that stay inside [0, size).
class Bytes {
  public:
    Bytes(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    size_t size() const { return n_; }
    // The getters below do no checking of their own, so a range must be proved with this, or by an
    // earlier check that covers it, before it is read.
    bool has(size_t at, size_t len) const { return checked::fits(at, len, n_); }
    uint8_t u8(size_t at) const { return d_[at]; }
    uint16_t u16(size_t at) const { return uint16_t(d_[at] << 8 | d_[at + 1]); }
    int16_t s16(size_t at) const { return static_cast<int16_t>(u16(at)); }
    // Each byte is widened before its shift, because a byte promoted to int and shifted by 24
    // could run into the sign bit.
    uint32_t u32(size_t at) const {
        return uint32_t(d_[at]) << 24 | uint32_t(d_[at + 1]) << 16 | uint32_t(d_[at + 2]) << 8 |
               d_[at + 3];
    }

  private:
    const uint8_t* d_;
    size_t n_;
};

// The offset counts from the start of the file. Once table() has accepted an entry, offset +
// length lies inside the data, so later checks need only compare against length.
struct Table {
    size_t offset = 0, length = 0;
    bool found = false;
};

// Corners in font units, in the order the glyph header stores them: lower x, lower y, upper x,
// upper y.
struct Box {
    int x0, y0, x1, y1;
};

// Holds the state of one pass over one font. The table fields, numGlyphs_, locFormat_ and margin_
// are filled in by run() before the glyph checks that use them.
class Checker {
  public:
    Checker(const uint8_t* d, size_t n) : b_(d, n) {}
    bool run(std::string* why);

  private:
    // Returns false so that a check can record its reason and give up in one statement.
    bool fail(const std::string& what) {
        why_ = what;
        return false;
    }
    bool table(const char* tag, Table& out);
    bool checkCmap();
    bool checkCmapSubtable(size_t at, size_t end);
    bool glyphRange(int glyph, size_t& start, size_t& end) const;
    bool checkGlyph(int glyph, int depth);
    bool checkSimple(size_t g, size_t end, int contours, const Box& box);
    bool checkComposite(size_t g, size_t end, const Box& box, int depth);

    Bytes b_;
    std::string why_;
    Table cmap_, head_, hhea_, hmtx_, loca_, glyf_, maxp_;
    // At least 1 once run() has accepted it; it bounds glyph indices and sizes state_.
    int numGlyphs_ = 0;
    int locFormat_ = 0;
    // Slack in font units allowed around a glyph's declared box, for points and for composite
    // parts alike.
    int margin_ = 0;
    std::vector<uint8_t> state_;  // per glyph: 0 unchecked, 1 being checked, 2 sound
};

// The first table with the tag, as the rasteriser finds it.
bool Checker::table(const char* tag, Table& out) {
    // Reads the directory unchecked: run() has already proved that the header and all its 16-byte
    // records are present.
    const int count = b_.u16(4);
    for (int i = 0; i < count; ++i) {
        const size_t rec = 12 + size_t(i) * 16;
        if (b_.u8(rec) == uint8_t(tag[0]) && b_.u8(rec + 1) == uint8_t(tag[1]) &&
            b_.u8(rec + 2) == uint8_t(tag[2]) && b_.u8(rec + 3) == uint8_t(tag[3])) {
            out = {b_.u32(rec + 8), b_.u32(rec + 12), true};
            if (!b_.has(out.offset, out.length))
                return fail(std::string("table ") + tag + " lies outside the file");
            return true;
        }
    }
    // A missing table is not an error at this level; run() looks at found and decides.
    out = {};
    return true;
}

bool Checker::run(std::string* why) {
    // The checks sit in a lambda so that every early return passes through the single place below
    // that hands the reason to the caller.
    bool ok = [&] {
        if (b_.size() < 12) return fail("too short");
        const uint32_t version = b_.u32(0);
        if (version != 0x00010000 && version != 0x74727565)  // 1.0 or 'true'
            return fail("not a single TrueType font (collections and CFF fonts are not read)");
        const int count = b_.u16(4);
        if (!b_.has(12, size_t(count) * 16)) return fail("table directory cut short");
        for (auto [tag, t] : {std::pair{"cmap", &cmap_},
                              {"head", &head_},
                              {"hhea", &hhea_},
                              {"hmtx", &hmtx_},
                              {"loca", &loca_},
                              {"glyf", &glyf_},
                              {"maxp", &maxp_}}) {
            if (!table(tag, *t)) return false;
            if (!t->found) return fail(std::string("no ") + tag + " table");
        }
        // These minimums cover the fixed fields read below: the last ones sit at bytes 50-51 of
        // head, 34-35 of hhea and 4-5 of maxp.
        if (head_.length < 54 || hhea_.length < 36 || maxp_.length < 6)
            return fail("head, hhea or maxp table too short");
        numGlyphs_ = b_.u16(maxp_.offset + 4);
        if (numGlyphs_ < 1) return fail("no glyphs");
        locFormat_ = b_.u16(head_.offset + 50);
        if (locFormat_ > 1) return fail("unknown loca format");
        const int unitsPerEm = b_.u16(head_.offset + 18);
        if (unitsPerEm < 16 || unitsPerEm > 16384) return fail("units per em out of range");
        // A quarter of the em, but at least 64 units: 1000 units per em give 250, while 200 would
        // give 50 and so get 64.
        margin_ = std::max(64, unitsPerEm / 4);
        // Descent is signed and normally negative, so the difference is the line's height: 800 and
        // -200 give 1000.
        const int ascent = b_.s16(hhea_.offset + 4), descent = b_.s16(hhea_.offset + 6);
        if (ascent - descent < 16) return fail("ascent and descent give no line height");
        const int longMetrics = b_.u16(hhea_.offset + 34);
        if (longMetrics < 1 || longMetrics > numGlyphs_)
            return fail("bad horizontal metrics count");
        // The first longMetrics glyphs take 4 bytes each and the rest only 2. With 3 long metrics
        // and 5 glyphs the table needs 12 + 4 = 16 bytes.
        if (hmtx_.length < size_t(longMetrics) * 4 + size_t(numGlyphs_ - longMetrics) * 2)
            return fail("hmtx table too short");
        // One entry more than there are glyphs, since a glyph's end is the start of the next;
        // glyphRange() reads that extra entry without a check.
        if (loca_.length < size_t(numGlyphs_ + 1) * (locFormat_ ? 4 : 2))
            return fail("loca table too short");
        if (!checkCmap()) return false;
        // Must come before the loop, since checkGlyph() indexes this by glyph number. Glyphs
        // already reached as parts of an earlier composite return at once.
        state_.assign(size_t(numGlyphs_), 0);
        for (int g = 0; g < numGlyphs_; ++g)
            if (!checkGlyph(g, 0)) return false;
        return true;
    }();
    if (!ok && why) *why = why_;
    return ok;
}

bool Checker::checkCmap() {
    const size_t c = cmap_.offset, end = cmap_.offset + cmap_.length;
    if (cmap_.length < 4) return fail("cmap table too short");
    const int count = b_.u16(c + 2);
    if (!checked::fits(4, size_t(count) * 8, cmap_.length)) return fail("cmap records cut short");
    // The rasteriser takes the last Unicode subtable it understands.
    size_t chosen = 0;
    for (int i = 0; i < count; ++i) {
        const size_t rec = c + 4 + size_t(i) * 8;
        const int platform = b_.u16(rec), encoding = b_.u16(rec + 2);
        if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) {
            // Later matches overwrite earlier ones, so only the last is examined in depth, though
            // the offset of every Unicode record must be nonzero and must not overflow.
            chosen = c + b_.u32(rec + 4);
            if (!checked::add(c, b_.u32(rec + 4)) || b_.u32(rec + 4) == 0)
                return fail("cmap subtable offset out of range");
        }
    }
    if (chosen == 0) return fail("no Unicode cmap subtable");
    return checkCmapSubtable(chosen, end);
}

bool Checker::checkCmapSubtable(size_t at, size_t end) {
    // Bounded by the end of the cmap table, not of the file, so a subtable can't borrow bytes from
    // its neighbour.
    auto within = [&](size_t from, size_t len) { return checked::fits(from, len, end); };
    if (!within(at, 4)) return fail("cmap subtable outside its table");
    const int format = b_.u16(at);
    switch (format) {
        case 0:
            if (!within(at, 6) || b_.u16(at + 2) < 6 || !within(at, b_.u16(at + 2)))
                return fail("cmap format 0 cut short");
            return true;
        case 6: {
            if (!within(at, 10)) return fail("cmap format 6 cut short");
            const size_t count = b_.u16(at + 8);
            if (!within(at + 10, count * 2)) return fail("cmap format 6 cut short");
            return true;
        }
        case 4: {
            if (!within(at, 14)) return fail("cmap format 4 cut short");
            const size_t segX2 = b_.u16(at + 6);
            const size_t seg = segX2 / 2;
            if (seg == 0 || segX2 % 2) return fail("cmap format 4 without segments");
            // 14 bytes of header, four arrays of 2 bytes per segment and 2 bytes of padding after
            // the first array.
            if (!within(at, 16 + seg * 8)) return fail("cmap format 4 cut short");
            // The rasteriser's binary search trusts these three fields: they must be exactly
            // what the segment count gives.
            size_t pow = 1, log = 0;
            // Finds the largest power of two not above seg. For 5 segments pow is 4 and log is 2,
            // so the fields must read 8, 2 and 10 - 8 = 2.
            while (pow * 2 <= seg) {
                pow *= 2;
                ++log;
            }
            if (b_.u16(at + 8) != pow * 2 || b_.u16(at + 10) != log ||
                b_.u16(at + 12) != segX2 - pow * 2)
                return fail("cmap format 4 search fields do not match its segments");
            const size_t ends = at + 14, starts = ends + segX2 + 2, deltas = starts + segX2,
                         ranges = deltas + segX2;
            // The final end code must be 0xffff, so a search for any 16-bit code finds a segment
            // whose end is not below it.
            if (b_.u16(ends + segX2 - 2) != 0xffff) return fail("cmap format 4 last segment");
            for (size_t i = 0; i < seg; ++i) {
                const int e = b_.u16(ends + i * 2), s = b_.u16(starts + i * 2);
                if (i > 0 && e <= b_.u16(ends + i * 2 - 2))
                    return fail("cmap format 4 segments out of order");
                const size_t range = b_.u16(ranges + i * 2);
                // A zero range offset means glyph ids come from the delta alone, with no array to
                // read; a segment with start above end covers no codes.
                if (range == 0 || s > e) continue;
                // The glyph id of the segment's last code lies inside the table.
                const size_t last = ranges + i * 2 + range + size_t(e - s) * 2;
                if (!within(last, 2)) return fail("cmap format 4 glyph array cut short");
            }
            return true;
        }
        case 12:
        case 13: {
            if (!within(at, 16)) return fail("cmap format 12 cut short");
            const uint32_t groups = b_.u32(at + 12);
            // The group count is a full 32-bit value from the file, so the product is checked for
            // overflow before it is used as a length.
            const auto len = checked::mul(groups, 12);
            if (!len || !within(at + 16, *len)) return fail("cmap format 12 cut short");
            return true;
        }
        default:
            return fail("cmap subtable format " + std::to_string(format) + " is not read");
    }
}

bool Checker::glyphRange(int glyph, size_t& start, size_t& end) const {
    size_t a, z;
    if (locFormat_ == 0) {
        // The short format stores half the offset: an entry of 16 means byte 32 of glyf.
        a = size_t(b_.u16(loca_.offset + size_t(glyph) * 2)) * 2;
        z = size_t(b_.u16(loca_.offset + size_t(glyph) * 2 + 2)) * 2;
    } else {
        a = b_.u32(loca_.offset + size_t(glyph) * 4);
        z = b_.u32(loca_.offset + size_t(glyph) * 4 + 4);
    }
    // Equal offsets pass and describe a glyph with no outline, such as a space.
    if (a > z || z > glyf_.length) return false;
    start = glyf_.offset + a;
    end = glyf_.offset + z;
    return true;
}

// Depth counts the composites above this glyph and is 0 when called from run(). A glyph marked 2
// is not walked again, which keeps shared parts from being decoded once per use.
bool Checker::checkGlyph(int glyph, int depth) {
    if (state_[size_t(glyph)] == 2) return true;
    if (state_[size_t(glyph)] == 1) return fail("composite glyphs refer to each other in a loop");
    if (depth > 8) return fail("composite glyphs nested too deep");
    const std::string name = "glyph " + std::to_string(glyph) + ": ";
    size_t g, end;
    if (!glyphRange(glyph, g, end)) return fail(name + "location outside the glyf table");
    // Marked before going down into the parts, so meeting a 1 on the way means the glyph contains
    // itself. A failure leaves the mark behind, which is harmless because the whole run stops
    // there.
    state_[size_t(glyph)] = 1;
    if (g < end) {
        if (end - g < 10) return fail(name + "header cut short");
        const int contours = b_.s16(g);
        const Box box{b_.s16(g + 2), b_.s16(g + 4), b_.s16(g + 6), b_.s16(g + 8)};
        if (box.x0 > box.x1 || box.y0 > box.y1) return fail(name + "bounding box inverted");
        if (contours > 0) {
            // checkSimple() gives its reason without saying which glyph it was, so the number is
            // put in front here.
            if (!checkSimple(g, end, contours, box)) return fail(name + why_);
        } else if (contours == -1) {
            if (!checkComposite(g, end, box, depth)) {
                if (why_.rfind("glyph ", 0) != 0 && why_.rfind("composite", 0) != 0)
                    why_ = name + why_;
                return false;
            }
        } else if (contours < -1) {
            return fail(name + "unknown glyph kind");
        }
    }
    state_[size_t(glyph)] = 2;
    return true;
}

bool Checker::checkSimple(size_t g, size_t end, int contours, const Box& box) {
    auto need = [&](size_t at, size_t len) { return checked::fits(at, len, end); };
    const size_t endPts = g + 10;
    if (!need(endPts, size_t(contours) * 2 + 2)) return fail("contours cut short");
    int last = -1;
    for (int i = 0; i < contours; ++i) {
        const int e = b_.u16(endPts + size_t(i) * 2);
        // Ends must rise strictly. As last starts at -1, each contour has at least one point and
        // the total is between 1 and 65536.
        if (e <= last) return fail("contour ends out of order");
        last = e;
    }
    const size_t points = size_t(last) + 1;
    const size_t insLen = b_.u16(endPts + size_t(contours) * 2);
    size_t p = endPts + size_t(contours) * 2 + 2;
    if (!need(p, insLen)) return fail("instructions cut short");
    p += insLen;
    std::vector<uint8_t> flags(points);
    for (size_t i = 0; i < points;) {
        if (!need(p, 1)) return fail("flags cut short");
        const uint8_t f = b_.u8(p++);
        size_t repeat = 0;
        // Bit 8 says that the next byte holds how many more times this flag applies. A run longer
        // than the remaining points is cut at the last one.
        if (f & 8) {
            if (!need(p, 1)) return fail("flags cut short");
            repeat = b_.u8(p++);
        }
        for (size_t k = 0; k <= repeat && i < points; ++k) flags[i++] = f;
    }
    // Every point inside the box the glyph declares (with some slack): the rasteriser sizes
    // its bitmap from that box.
    auto coords = [&](uint8_t shortBit, uint8_t sameBit, int lo, int hi) {
        int v = 0;
        for (size_t i = 0; i < points; ++i) {
            const uint8_t f = flags[i];
            if (f & shortBit) {
                if (!need(p, 1)) return false;
                const int d = b_.u8(p++);
                v += (f & sameBit) ? d : -d;
            } else if (!(f & sameBit)) {
                if (!need(p, 2)) return false;
                v += b_.s16(p);
                p += 2;
            }
            // Tested on the running sum after every point, which also keeps v far from
            // overflowing.
            if (v < lo - margin_ || v > hi + margin_) return false;
        }
        return true;
    };
    if (!coords(2, 16, box.x0, box.x1)) return fail("x coordinates cut short or outside the box");
    if (!coords(4, 32, box.y0, box.y1)) return fail("y coordinates cut short or outside the box");
    return true;
}

bool Checker::checkComposite(size_t g, size_t end, const Box& box, int depth) {
    auto need = [&](size_t at, size_t len) { return checked::fits(at, len, end); };
    size_t p = g + 10;
    for (int parts = 0;; ++parts) {
        // The part list ends only by a flag in the file, so this caps the work for one glyph.
        if (parts >= 64) return fail("too many composite parts");
        if (!need(p, 4)) return fail("composite part cut short");
        const int flags = b_.u16(p);
        const int part = b_.u16(p + 2);
        p += 4;
        if (!(flags & 2)) return fail("composite part placed by point numbers");
        // From 0x8000 up, an index would turn negative when held as a signed 16-bit number.
        if (part >= numGlyphs_ || part >= 0x8000) return fail("composite part glyph out of range");
        float dx, dy;
        // Bit 1 selects 16-bit offsets; otherwise both are signed bytes, so 0xff means -1.
        if (flags & 1) {
            if (!need(p, 4)) return fail("composite part cut short");
            dx = b_.s16(p);
            dy = b_.s16(p + 2);
            p += 4;
        } else {
            if (!need(p, 2)) return fail("composite part cut short");
            dx = static_cast<int8_t>(b_.u8(p));
            dy = static_cast<int8_t>(b_.u8(p + 1));
            p += 2;
        }
        // Starts as the identity and is overwritten by at most one of three forms: one scale for
        // both axes, a scale per axis, or a full 2x2 matrix.
        float m[4] = {1, 0, 0, 1};
        // Signed fixed point with 14 fraction bits: 0x4000 is 1.0 and 0x2000 is 0.5.
        auto f2dot14 = [&](size_t at) { return b_.s16(at) / 16384.0f; };
        if (flags & 8) {
            if (!need(p, 2)) return fail("composite part cut short");
            m[0] = m[3] = f2dot14(p);
            p += 2;
        } else if (flags & 0x40) {
            if (!need(p, 4)) return fail("composite part cut short");
            m[0] = f2dot14(p);
            m[3] = f2dot14(p + 2);
            p += 4;
        } else if (flags & 0x80) {
            if (!need(p, 8)) return fail("composite part cut short");
            for (int i = 0; i < 4; ++i) m[i] = f2dot14(p + size_t(i) * 2);
            p += 8;
        }
        // Has to precede the box test: success proves that the part's range is valid and that a
        // part with data has its 10-byte header. That is why the result of glyphRange() can be
        // ignored below.
        if (!checkGlyph(part, depth + 1)) return false;
        // The part's declared box, moved as the rasteriser moves its points, stays inside
        // this glyph's box (with the same slack as single points).
        size_t pg, pend;
        glyphRange(part, pg, pend);
        if (pend - pg >= 10) {
            const float sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
            const float sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
            const float px[2] = {float(b_.s16(pg + 2)), float(b_.s16(pg + 6))};
            const float py[2] = {float(b_.s16(pg + 4)), float(b_.s16(pg + 8))};
            for (float x : px)
                for (float y : py) {
                    // The offset is scaled along with the point. With a scale of 0.5, x = 200 and
                    // dx = 100, tx is 0.5 * (100 + 100) = 100.
                    const float tx = sx * (m[0] * x + m[2] * y + dx);
                    const float ty = sy * (m[1] * x + m[3] * y + dy);
                    if (!(tx >= float(box.x0 - margin_) && tx <= float(box.x1 + margin_) &&
                          ty >= float(box.y0 - margin_) && ty <= float(box.y1 + margin_)))
                        return fail("composite part outside the glyph's box");
                }
        }
        // Bit 0x20 announces another part; without it the list is complete.
        if (!(flags & 0x20)) return true;
    }
}

}  // namespace

// The data is only borrowed for the call. why may be null, and it is left untouched when the font
// passes.
bool checkTrueTypeFont(const uint8_t* data, size_t size, std::string* why) {
    return Checker(data, size).run(why);
}

}  // namespace eng
