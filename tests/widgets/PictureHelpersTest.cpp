/*
 * Checks the picture and node helpers: the HSB tint, uncached sprites and textures, number parsing
 * and simple node geometry. The tint is tested twice, first against a table of exact bytes, then
 * against ReferenceTint, which recomputes pixels in integer arithmetic for 48 tints of a seeded
 * picture. Both compare without tolerance, so the order of operations and the direction of each
 * rounding are part of what is fixed. The remaining tests pin down what comes back for missing
 * files, empty pictures and malformed or oversized numbers.
 */
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "WidgetsFixture.h"
#include "engine/render/Image.h"
#include "engine/render/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/CommaDecimals.h"
#include "widgets/InitBgImage.h"
#include "widgets/VLImageColorSpace.h"
#include "widgets/VelaHelper.h"

using engine::Color4;
using engine::Image;
using engine::Vec2;

namespace {

using PictureHelpers = WidgetsTest;

Image* onePixel(const Color4& c) {
    const uint8_t px[4] = {c.r, c.g, c.b, c.a};
    return Image::fromRaw(px, 4, 1, 1);
}

// A failed tint yields (1, 2, 3, 4), a colour no row of the table below expects, so it shows up as
// a mismatch rather than a null dereference.
Color4 tinted(const Color4& c, int h, int s, int b) {
    Image* out = VLImageColorSpace::imageWithHSB(onePixel(c), h, s, b);
    return out ? out->pixel(0, 0) : Color4(1, 2, 3, 4);
}

TEST_F(PictureHelpers, TintIsExactToTheByte) {
    struct Case {
        Color4 in;
        int h, s, b;
        Color4 out;
    };
    // Worked rows: (200, 100, 50) has L = (200 + 50) / 2 = 125, which s -100 gives to every
    // channel. For grey 100, b 50 becomes 50 * 255 / 100 = 127 steps, and 100 + 127 * 155 / 255 =
    // 177.
    const Case cases[] = {
        {{255, 0, 0, 255}, 120, 0, 0, {0, 255, 0, 255}},           // red to green
        {{255, 0, 0, 200}, -120, 0, 0, {0, 0, 255, 200}},          // red to blue, alpha kept
        {{200, 100, 50, 90}, 0, -100, 0, {125, 125, 125, 90}},     // s -100: every channel its L
        {{10, 20, 30, 77}, 0, 0, 100, {255, 255, 255, 77}},        // b +100: white
        {{10, 20, 30, 77}, 40, 30, -100, {0, 0, 0, 77}},           // b -100: black
        {{0, 0, 0, 128}, 120, 50, 50, {0, 0, 0, 128}},             // black untouched by anything
        {{100, 100, 100, 255}, 90, 40, 0, {100, 100, 100, 255}},   // grey keeps hue and saturation
        {{100, 100, 100, 255}, 90, 40, 50, {177, 177, 177, 255}},  // ... but follows brightness
        // A hue below 0 after a -360 shift wraps fully: -372 -> 348 (identity).
        {{255, 0, 51, 255}, -360, 0, 0, {255, 0, 51, 255}},
        {{0, 51, 255, 255}, 360, 0, 0, {0, 51, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b) << " h"
                                        << c.h << " s" << c.s << " b" << c.b);
        const Color4 got = tinted(c.in, c.h, c.s, c.b);
        EXPECT_EQ(got, c.out) << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
    }
}

/// The tint worked out again, step by step, for one pixel: an independent
/// second account to hold the picture tint against.
struct ReferenceTint {
    // Percentages are converted by the caller with truncating division: 50 becomes 127 and -1
    // becomes -2.
    int hue, sat, light;  // sat and light already in 1/255 steps

    static int byte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

    // Moves each channel towards 255 or towards 0 by light / 255 of the remaining distance.
    // Division truncates towards zero: 200 at light -127 loses 99, not 99.6, and ends at 101.
    void lightness(int c[3]) const {
        for (int i = 0; i < 3; ++i) {
            if (light > 0) c[i] += light * (255 - c[i]) / 255;
            if (light < 0) c[i] += light * c[i] / 255;
            c[i] = byte(c[i]);
        }
    }

    // Works in hue, saturation and lightness but converts back without a general HSL formula: a
    // hue shift keeps the highest and lowest values, recomputes the middle one and deals the three
    // out to the channels by sector. Saturation then stretches or shrinks the distance of each
    // channel from L.
    void hueSaturation(int c[3]) const {
        const int hi = std::max({c[0], c[1], c[2]});
        const int lo = std::min({c[0], c[1], c[2]});
        const int delta = hi - lo;
        // Greys have no hue, and leaving here keeps the divisions below sound: with delta at least
        // 1, sum lies strictly between 0 and 510, and S comes out as at least 1.
        if (delta == 0) return;
        const int sum = hi + lo;
        const int L = sum / 2;
        // For (200, 100, 50), delta is 150 and sum 250, so S = 150 * 255 / 250 = 153.
        const int S = L <= 127 ? delta * 255 / sum : delta * 255 / (510 - sum);
        // The hue step writes to a copy. L and S stay those of the incoming colour, and the
        // saturation step below relies on them.
        int w[3] = {c[0], c[1], c[2]};
        if (hue != 0) {
            // The angle is measured from the highest channel: red around 0, green around 120, blue
            // around 240. On a tie the earlier channel wins, so yellow (r equal to g) gives 60
            // from the red branch. The result can be negative, as for (255, 0, 51): -51 * 60 / 255
            // = -12.
            int H = c[0] == hi
                        ? (c[1] - c[2]) * 60 / delta
                        : (c[1] == hi ? (c[2] - c[0]) * 60 / delta + 120 : (c[0] - c[1]) * 60 / delta + 240);
            H += hue;
            while (H < 0) H += 360;  // a shift of -360 can take it below -360
            while (H > 360) H -= 360;
            // H is now 0 ... 360 with both ends possible, so sector runs from 0 to 6.
            const int sector = H / 60;
            int f = H % 60;
            // The middle channel rises through even sectors and falls through odd ones. For H =
            // 348: sector 5, f = 48, mirrored to 12, then scaled with rounding to (12 * 255 + 30)
            // / 60 = 51.
            if (sector & 1) f = 60 - f;
            f = (f * 255 + 30) / 60;
            // Lower saturation pulls the middle value towards 128: S 255 leaves f as it is, S 0
            // gives 128. With f = 51 and S = 153 the result is 51 + 30 = 81.
            int mid = f - (255 - S) * (f - 128) / 255;
            // Lightness then pushes the middle value towards 255 when L is above 128 and towards 0
            // when below. The upward step rounds and the downward one truncates, and the
            // byte-exact comparison depends on that difference.
            const int t = L - 128;
            if (t > 0) mid += ((255 - mid) * t + 64) / 128;
            if (t < 0) mid += mid * t / 128;
            mid = byte(mid);
            // The sector decides which channel gets the highest, lowest and middle value. Sector
            // 5, for instance, lies between magenta and red, so red is highest and green lowest.
            switch (sector) {
                case 1:
                    w[0] = mid, w[1] = hi, w[2] = lo;
                    break;
                case 2:
                    w[0] = lo, w[1] = hi, w[2] = mid;
                    break;
                case 3:
                    w[0] = lo, w[1] = mid, w[2] = hi;
                    break;
                case 4:
                    w[0] = mid, w[1] = lo, w[2] = hi;
                    break;
                case 5:
                    w[0] = hi, w[1] = lo, w[2] = mid;
                    break;
                default:
                    w[0] = hi, w[1] = mid, w[2] = lo;
                    break;  // 0 and 6
            }
        }
        if (sat != 0) {
            // A negative sat shrinks the distance from L directly. A positive one grows it, and
            // once sat + S passes 254 the factor depends on S alone, which also keeps sat 255 from
            // dividing by zero. For (200, 100, 50) with sat 127, S is 153 and k = 65025 / 153 -
            // 255 = 170, giving (250, 84, 0).
            const int k = sat < 0 ? sat : (sat + S <= 254 ? 65025 / (255 - sat) - 255 : 65025 / S - 255);
            for (int& v : w) v = byte(v + k * (v - L) / 255);
        }
        for (int i = 0; i < 3; ++i) c[i] = w[i];
    }

    // Black is returned before any step, so even full brightness leaves it black. Alpha is passed
    // through unchanged.
    Color4 operator()(Color4 in) const {
        if (in.r == 0 && in.g == 0 && in.b == 0) return in;
        int c[3] = {in.r, in.g, in.b};
        // The order matters because hueSaturation measures L and S from the channels it is given.
        // Brightness comes first when saturation is raised, and last when it is lowered or left
        // alone.
        if (sat > 0 && light != 0) lightness(c);
        hueSaturation(c);
        if (sat <= 0 && light != 0) lightness(c);
        return Color4(uint8_t(c[0]), uint8_t(c[1]), uint8_t(c[2]), in.a);
    }
};

TEST_F(PictureHelpers, TintMatchesTheReferenceOverManySeededPixels) {
    // 64 x 64 pixels of every kind: random, the primaries, greys, black, and
    // colours whose hue sits on a sector edge.
    std::mt19937 random(20260101);
    // One seeded generator feeds both the pixels and the tints, so adding or removing a draw
    // changes every value after it.
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::vector<uint8_t> pixels;
    const int side = 64;
    for (int i = 0; i < side * side; ++i) {
        uint8_t px[4] = {uint8_t(anyByte(random)), uint8_t(anyByte(random)), uint8_t(anyByte(random)),
                         uint8_t(anyByte(random))};
        // Four random bytes are drawn even for the special pixels, which keep their random alpha,
        // so alpha is checked on black and grey too.
        if (i % 16 == 1) px[0] = px[1] = px[2] = 0;          // black
        if (i % 16 == 2) px[1] = px[2] = px[0];              // grey
        if (i % 16 == 3) px[0] = 255, px[1] = px[2] = 0;     // pure red
        if (i % 16 == 4) px[1] = px[0], px[2] = 0;           // hue 60
        // The exact angle is just under 360, but -1 * 60 / 255 truncates to 0, so this colour
        // checks that both calculations cut the fraction off alike.
        if (i % 16 == 5) px[0] = 255, px[1] = 0, px[2] = 1;  // hue just below 360
        pixels.insert(pixels.end(), px, px + 4);
    }
    Image* source = Image::fromRaw(pixels.data(), pixels.size(), side, side);
    ASSERT_NE(source, nullptr);

    // The fixed tints cover full turns, both ends of each range and the smallest steps. A full
    // turn still runs the whole hue path, since only a hue of exactly 0 skips it.
    std::vector<std::array<int, 3>> tints{
        {360, 0, 0}, {-360, 0, 0},  {120, 0, 0}, {-120, 0, 0}, {359, 100, 100}, {-359, -100, -100},
        {0, 100, 0}, {0, -100, 0},  {0, 0, 100}, {0, 0, -100}, {300, 99, -1},   {-300, -99, 1},
        {60, 0, 0},  {180, 50, 50}, {1, 1, 1},   {-1, -1, -1},
    };
    std::uniform_int_distribution<int> anyHue(-360, 360), anyPercent(-100, 100);
    while (tints.size() < 48) tints.push_back({anyHue(random), anyPercent(random), anyPercent(random)});

    for (const auto& [hue, s, b] : tints) {
        SCOPED_TRACE(testing::Message() << "h" << hue << " s" << s << " b" << b);
        // The percentages are scaled here as the struct expects them, truncation included.
        const ReferenceTint reference{hue, s * 255 / 100, b * 255 / 100};
        Image* out = VLImageColorSpace::imageWithHSB(source, hue, s, b);
        ASSERT_NE(out, nullptr);
        int wrong = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const Color4 want = reference(source->pixel(x, y));
                const Color4 got = out->pixel(x, y);
                // Counts every wrong pixel but prints the first three, so a broken formula doesn't
                // flood the output with 4096 lines per tint.
                if (got != want && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << int(got.r) << "," << int(got.g)
                                  << "," << int(got.b) << "," << int(got.a) << " instead of " << int(want.r)
                                  << "," << int(want.g) << "," << int(want.b) << "," << int(want.a);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(PictureHelpers, TintReturnsTheSourceOrANewImageAndNeverChangesTheSource) {
    Image* source = onePixel({255, 0, 0, 255});
    // With all three shifts at 0 the very same object comes back, so a caller can't assume it
    // received a separate image.
    EXPECT_EQ(VLImageColorSpace::imageWithHSB(source, 0, 0, 0), source);
    Image* out = VLImageColorSpace::imageWithHSB(source, 120, 0, 0);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(out, source);
    EXPECT_EQ(source->pixel(0, 0), Color4(255, 0, 0, 255));
    EXPECT_FALSE(out->isPremultiplied());
    EXPECT_TRUE(h.logContains("lLen 4"));

    // No pixel data at all: null and the error line.
    Image empty;
    EXPECT_EQ(VLImageColorSpace::imageWithHSB(&empty, 10, 0, 0), nullptr);
    EXPECT_TRUE(h.logContains("Create PixelData error!"));
    EXPECT_EQ(VLImageColorSpace::imageWithHSB(nullptr, 10, 0, 0), nullptr);
}

TEST_F(PictureHelpers, TintedSpriteOwnsAnUncachedTextureAndAFailedTintGivesAnEmptySprite) {
    // The count is taken before the sprite is made and compared afterwards, which shows that its
    // texture never entered the cache.
    const size_t cached = engine::TextureCache::getInstance().count();
    Image* source = Image::loadFile("home/lock@2x.png");
    ASSERT_NE(source, nullptr);
    engine::Sprite* sprite = VelaHelper::createByhsv(source, 120, 0, 0);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 100));
    EXPECT_EQ(engine::TextureCache::getInstance().count(), cached);

    Image empty;
    // A failed tint still yields a sprite, one without a texture, so a null check on the sprite
    // does not detect the failure. A missing file in spriteCreateWithNoCache, by contrast, gives
    // null.
    engine::Sprite* blank = VelaHelper::createByhsv(&empty, 120, 0, 0);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getTexture(), nullptr);
    EXPECT_TRUE(h.logContains("createByhsv"));
}

TEST_F(PictureHelpers, UncachedSpritesAndBackgrounds) {
    engine::Sprite* sprite = VelaHelper::spriteCreateWithNoCache("lock@2x.png");  // found through "home"
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 100));
    EXPECT_EQ(engine::TextureCache::getInstance().find("home/lock@2x.png"), nullptr);
    EXPECT_EQ(VelaHelper::spriteCreateWithNoCache("no/such.png"), nullptr);

    engine::Texture* bg = InitBgImage::getInstance()->crateBgTexNoCache("home/lock@2x.png");
    ASSERT_NE(bg, nullptr);
    // RGB565 stores 16 bits per pixel and has no alpha channel, so this loader suits opaque
    // backgrounds.
    EXPECT_EQ(bg->format(), engine::PixelFormat::RGB565);
    EXPECT_EQ(bg->pixelsWide(), 100);
    EXPECT_EQ(engine::TextureCache::getInstance().find("home/lock@2x.png"), nullptr);
    EXPECT_EQ(InitBgImage::getInstance()->crateBgTexNoCache("no/such.png"), nullptr);
    EXPECT_EQ(InitBgImage::getInstance(), InitBgImage::getInstance());
}

TEST_F(PictureHelpers, Parsers) {
    struct PointCase {
        const char* text;
        Vec2 point;
    };
    // Empty pieces are dropped while unreadable ones count as 0 and keep their place: "1,,2" gives
    // (1, 2), but "x,7" gives (0, 7). Missing coordinates are 0 and a third number is ignored.
    const PointCase points[] = {
        {"5", {5, 0}}, {"1,2,3", {1, 2}}, {"1,,2", {1, 2}},         {",3.5,4,", {3.5f, 4}},
        {"", {0, 0}},  {"x,7", {0, 7}},   {"-2.5,1e1", {-2.5f, 10}}};
    for (const PointCase& c : points) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VelaHelper::stringToPoint(c.text, ","), c.point);
    }
    // Semicolons separate points and commas their coordinates. Empty points vanish, so
    // ";1;;2,3,9;" yields two points, not five.
    EXPECT_EQ(VelaHelper::stringToPoints("10,20;30.5,40"), (std::vector<Vec2>{{10, 20}, {30.5f, 40}}));
    EXPECT_EQ(VelaHelper::stringToPoints(";1;;2,3,9;"), (std::vector<Vec2>{{1, 0}, {2, 3}}));
    EXPECT_EQ(VelaHelper::stringToInt("20,-30,abc,7", ","), (std::vector<int>{20, -30, 0, 7}));
    EXPECT_EQ(VelaHelper::stringToInt("1,,2", ","), (std::vector<int>{1, 2}));
    EXPECT_EQ(VelaHelper::stringToInt(" 1 2", " "), (std::vector<int>{1, 2}));
    EXPECT_TRUE(VelaHelper::stringToInt("", ",").empty());

    // Numbers that do not fit are logged and read as 0; the rest stand.
    h.clearLog();
    // The first value is the largest 32-bit int and passes; the next two miss the range by one at
    // either end. The log was cleared so that the three lines counted below come from this call.
    EXPECT_EQ(VelaHelper::stringToInt("2147483647,2147483648,-2147483649,99999999999999999999,-5", ","),
              (std::vector<int>{2147483647, 0, 0, 0, -5}));
    EXPECT_EQ(h.logCount("VelaHelper: number out of range, read as 0"), 3);
    // 1e39 fits a double but not a float, whose limit is about 3.4e38, while -1e400 fits neither.
    // Spelled-out inf and nan are read as 0 as well.
    EXPECT_EQ(VelaHelper::stringToPoint("1e39,7", ","), Vec2(0, 7));
    EXPECT_EQ(VelaHelper::stringToPoint("-1e400,inf", ","), Vec2(0, 0));
    EXPECT_EQ(VelaHelper::stringToPoint("-65536.5,nan", ","), Vec2(-65536.5f, 0));
    // Read with a point whatever the process locale.
    engine::testing::CommaDecimals comma;
    // If the comma locale were not in force, the next expectation would pass without testing
    // anything.
    ASSERT_TRUE(comma.active());
    EXPECT_EQ(VelaHelper::stringToPoint("2.5,0.75", ","), Vec2(2.5f, 0.75f));
}

TEST_F(PictureHelpers, NodeHelpers) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 100);
    engine::Sprite* sprite = VelaHelper::addSprite(parent, "home/lock@2x.png", 3, 7);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(parent->getChildByTag(7), sprite);
    EXPECT_EQ(sprite->getLocalZOrder(), 3);
    EXPECT_EQ(VelaHelper::addSprite(parent, "no/such.png", 0, 8), nullptr);
    EXPECT_NE(VelaHelper::addSprite(parent, "home/lock@2x.png", 0, 9, true), nullptr);
    sprite->setPosition(50, 50);  // world 100 ... 200
    // The parent at (100, 100) puts the sprite's centre at world (150, 150), and its 100 x 100
    // size reaches 50 to each side.
    EXPECT_EQ(VelaHelper::worldRect(sprite), engine::Rect(100, 100, 100, 100));
    // The far corner still counts as inside; one point further does not.
    EXPECT_TRUE(VelaHelper::isPointInNode({200, 200}, sprite));
    EXPECT_FALSE(VelaHelper::isPointInNode({201, 150}, sprite));
    // Measured from the world centre: (160 - 150, 130 - 150) = (10, -20).
    EXPECT_EQ(VelaHelper::localPointFromCentre({160, 130}, sprite), Vec2(10, -20));
    engine::MenuItemSprite* item = VelaHelper::menuItemWithGrey("home/lock@2x.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage()->getColor(), engine::Color3::GRAY);
}

}  // namespace
