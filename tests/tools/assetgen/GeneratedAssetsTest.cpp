// The build's assets folder as the game will find it: every catalog file present, of the declared size,
// with sensible content, the sounds with their declared format, seamless loops and distinct effects.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "assetgen/AssetCatalog.h"
#include "assetgen/AssetFiles.h"

namespace fs = std::filesystem;

namespace {

// Checks the built assets folder against the catalog. Each test takes entries from the catalog,
// turns their paths into files under this folder with fileOf, then decodes pictures into Picture
// or reads sounds through assetfiles and measures pixels or samples. The tests write nothing and
// load what they need themselves, so they can run in any order, but the folder has to be built
// before them. Measurements are compared with tolerances rather than reference files, so artwork
// may change as long as it keeps the layout and contrasts the game relies on.
const fs::path ASSETS = VERDALO_ASSETS_DIR;

fs::path fileOf(std::string_view path) {
    return ASSETS / fs::path(std::string(path));
}

struct Rgba {
    int r, g, b, a;
};

// A decoded picture, rows from the top.
class Picture {
public:
    // If loading or conversion fails, surface_ stays null, so ok() has to be true before any other
    // method is used; they dereference the surface directly. The conversion to RGBA32 gives every
    // picture four bytes per pixel in the order r, g, b, a, whatever the file's own format, and
    // at() depends on that. The loaded surface is freed here; the converted one belongs to
    // surface_.
    explicit Picture(const fs::path& path) {
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (loaded == nullptr) return;
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgba at(int x, int y) const {
        // A row takes pitch bytes, which may be more than four times the width, so rows are
        // stepped by pitch. With a pitch of 512, pixel (2, 1) starts at byte 512 + 8 = 520. The
        // coordinates must lie inside the picture.
        const auto* p = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Share of pixels in the rectangle that are not fully transparent.
    double coverage(int x0, int y0, int w, int h) const {
        // An alpha of 1 already counts, so faint smoke and soft edges are covered area too. The
        // rectangle must not be empty, because its area is the divisor.
        int count = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) count += at(x, y).a > 0 ? 1 : 0;
        return static_cast<double>(count) / (w * h);
    }
    // Mean colour of the opaque pixels of the rectangle.
    Rgba mean(int x0, int y0, int w, int h) const {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const Rgba p = at(x, y);
                // Pixels below half opacity are left out, so soft edges and the transparent
                // surroundings do not pull the mean towards their own colour.
                if (p.a < 128) continue;
                r += p.r;
                g += p.g;
                b += p.b;
                ++n;
            }
        }
        // With no opaque pixel there is nothing to divide by; the result is then transparent
        // black, while a real mean has alpha 255.
        if (n == 0) return {0, 0, 0, 0};
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n), 255};
    }
    // Share of pixels whose colour differs between the same rectangles of two pictures.
    double differenceTo(const Picture& other, int x0, int y0, int ox0, int oy0, int w, int h) const {
        int count = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Rgba a = at(x0 + x, y0 + y);
                const Rgba b = other.at(ox0 + x, oy0 + y);
                const int d =
                    std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
                // The four channel differences are added up before the comparison, so slight
                // shading noise does not count: 6 in every channel makes 24 and is the same, one
                // more in any channel makes 25 and differs.
                count += d > 24 ? 1 : 0;
            }
        }
        return static_cast<double>(count) / (w * h);
    }

private:
    // Lets unique_ptr release the surface through SDL, which allocated it, instead of with delete.
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// Brings 16-bit samples into the range from -1 up to just below 1: -32768 becomes -1, 16384
// becomes 0.5. The limits in the sound tests are given on this scale.
std::vector<double> normalised(const assetfiles::Wav& wav) {
    std::vector<double> out(wav.samples.size());
    std::transform(wav.samples.begin(), wav.samples.end(), out.begin(),
                   [](std::int16_t s) { return s / 32768.0; });
    return out;
}

// Similarity of two sounds lined up at their first samples, from -1 to 1 and independent of
// loudness: a louder copy gives 1, an inverted one -1. The longer sound is cut to the length of
// the shorter.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    // The floor under the product makes a silent sound give 0 instead of 0 / 0.
    return ab / std::sqrt(std::max(aa * bb, 1e-12));
}

TEST(GeneratedAssetsTest, TheFolderHoldsExactlyTheCatalogsPicturesAndSounds) {
    // Stops here when the folder is missing, since the directory iterators below throw on a folder
    // that does not exist.
    ASSERT_TRUE(fs::is_directory(ASSETS / "game")) << "build the game_assets target first";
    std::set<fs::path> expected;
    // The set compares paths as text, so both sides are normalised; otherwise two spellings of one
    // file would not match.
    for (const auto& image : assets::ALL_IMAGES) expected.insert(fileOf(image.path).lexically_normal());
    for (const auto& sound : assets::ALL_SOUNDS) expected.insert(fileOf(sound.path).lexically_normal());
    for (const auto& path : expected) EXPECT_TRUE(fs::is_regular_file(path)) << path;
    // The reverse direction: a picture or WAV under "game" without a catalog entry fails. Entries
    // outside "game", such as the program's icons, are covered by the loop above.
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS / "game")) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".png" || ext == ".wav")) {
            EXPECT_TRUE(expected.contains(entry.path().lexically_normal()))
                << "not in the catalog: " << entry.path();
        }
    }
    // The map takes the folder's pictures by position in file name order.
    std::vector<std::string> listed;
    for (const auto& entry : fs::directory_iterator(fileOf(assets::CELL_ICONS_FOLDER))) {
        if (entry.path().extension() == ".png") listed.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before positions are
    // compared.
    std::sort(listed.begin(), listed.end());
    // The loop below uses the same index for both lists, so their sizes must agree before it runs.
    ASSERT_EQ(listed.size(), assets::CELL_ICONS.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // The suffix check alone would accept a name that is just the tail of the catalog's. The
        // length rules that out: 14 for the folder, 1 for the slash and 11 for "0_grass.png" make
        // the 26 characters of the full path.
        EXPECT_EQ(assets::CELL_ICONS_FOLDER.size() + 1 + listed[i].size(), assets::CELL_ICONS[i].path.size());
        EXPECT_TRUE(assets::CELL_ICONS[i].path.ends_with(listed[i])) << i;
    }
}

TEST(GeneratedAssetsTest, TheFontIsCopiedNextToTheAssets) {
    const fs::path font = fileOf(assets::FONT_FILE);
    ASSERT_TRUE(fs::is_regular_file(font));
    // Compares sizes, not contents. The check above comes first because file_size throws for a
    // missing file.
    EXPECT_EQ(fs::file_size(font), fs::file_size(VERDALO_FONT_FILE));
}

TEST(GeneratedAssetsTest, PicturesHaveTheirCatalogSizeAndAreNotBlank) {
    for (const auto& image : assets::ALL_IMAGES) {
        const auto size = assetfiles::readPngSize(fileOf(image.path));
        ASSERT_TRUE(size.has_value()) << image.path;
        EXPECT_EQ(size->width, image.width) << image.path;
        EXPECT_EQ(size->height, image.height) << image.path;
        const Picture picture(fileOf(image.path));
        ASSERT_TRUE(picture.ok()) << image.path;
        EXPECT_GT(picture.coverage(0, 0, picture.width(), picture.height()), 0.05) << image.path;
        std::set<std::uint32_t> colours;
        // Sampling every third pixel both ways is enough to count colours: a 64 x 64 picture gives
        // 22 x 22 = 484 samples.
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3) {
                const Rgba p = picture.at(x, y);
                // Packs a pixel into one key, so (255, 0, 0, 255) becomes 0xFF0000FF. The cast
                // comes before the shift because 255 << 24 does not fit a signed int.
                colours.insert((static_cast<std::uint32_t>(p.r) << 24) |
                               (static_cast<std::uint32_t>(p.g) << 16) |
                               (static_cast<std::uint32_t>(p.b) << 8) | static_cast<std::uint32_t>(p.a));
            }
        }
        // The mask is one flat colour by design; everything else is drawn.
        if (image.path != assets::UI_MASK.path) {
            EXPECT_GT(colours.size(), 8u) << image.path;
        }
    }
}

// Cell (row, column) with rows counted from the image's bottom, as the texture manager cuts sheets.
TEST(GeneratedAssetsTest, SheetCellsTheTextureManagerCutsAreDrawn) {
    struct Cell {
        assets::ImageAsset sheet;
        int row, column;
    };
    for (const Cell& cell : {Cell{assets::RESOURCE_ICONS, 0, 0}, Cell{assets::RESOURCE_ENTITIES, 0, 1},
                             Cell{assets::RESOURCE_ENTITIES, 0, 3}, Cell{assets::RESOURCE_ENTITIES, 0, 4},
                             Cell{assets::GAME_AREA_ICONS, 2, 0}, Cell{assets::GAME_AREA_ICONS, 2, 1}}) {
        const Picture picture(fileOf(cell.sheet.path));
        ASSERT_TRUE(picture.ok());
        const int x = cell.column * cell.sheet.cellWidth;
        // Turns a row counted from the bottom into a pixel row counted from the top. For the area
        // buttons, 150 px high with 50 px cells, row 2 starts at 150 - 3 * 50 = 0 and row 0 at
        // 100.
        const int y = picture.height() - (cell.row + 1) * cell.sheet.cellHeight;
        EXPECT_GT(picture.coverage(x, y, cell.sheet.cellWidth, cell.sheet.cellHeight), 0.2)
            << cell.sheet.path << " cell (" << cell.row << ", " << cell.column << ")";
    }
    // The long area button is wider than the short one.
    const Picture areas(fileOf(assets::GAME_AREA_ICONS.path));
    // Compares the two cells of the sheet's top row, long button left and short one right; the
    // long one has to cover at least a tenth of the cell more.
    EXPECT_GT(areas.coverage(0, 0, 100, 50), areas.coverage(100, 0, 100, 50) + 0.1);
}

// Every cell picture fills the hexagon around its pivot and nothing beside it, so cells tile.
TEST(GeneratedAssetsTest, CellPicturesFillTheHexagonAroundThePivot) {
    const int centreY = assets::CELL_SPRITE_HEIGHT - assets::HEX_CIRCUMRADIUS_PIXELS;
    // A pointy-top hexagon is cos 30° = 0.866 of its circumradius wide on either side of the
    // centre: 64 * 0.866 = 55.4, cut to 55. The centre lies at row 160 - 64 = 96, counted from the
    // top.
    const int halfWidth = static_cast<int>(assets::HEX_CIRCUMRADIUS_PIXELS * 0.8660254f);
    // Pairs a picture with the frame to look at, so that single pictures (frame 0) and every
    // factory frame go through the same checks.
    std::vector<std::pair<assets::ImageAsset, int>> frames;
    for (const auto& icon : assets::CELL_ICONS) frames.emplace_back(icon, 0);
    frames.emplace_back(assets::FOREST_GROW_TREE2, 0);
    frames.emplace_back(assets::FOREST_GROW_TREE3, 0);
    for (const auto& factory : {assets::FACTORY_SMALL, assets::FACTORY_MEDIUM, assets::FACTORY_BIG}) {
        for (int f = 0; f < factory.columns(); ++f) frames.emplace_back(factory, f);
    }
    for (const auto& [asset, frame] : frames) {
        const Picture picture(fileOf(asset.path));
        ASSERT_TRUE(picture.ok()) << asset.path;
        const int x0 = frame * asset.cellWidth;
        const int cx = x0 + asset.cellWidth / 2;
        EXPECT_EQ(picture.at(cx, centreY).a, 255) << asset.path << " frame " << frame;
        // Probes 4 px inside the left and right edges, clear of edge smoothing: columns 13 and 115
        // of a cell whose centre is column 64.
        EXPECT_EQ(picture.at(x0 + asset.cellWidth / 2 - halfWidth + 4, centreY).a, 255)
            << asset.path << " frame " << frame;
        EXPECT_EQ(picture.at(x0 + asset.cellWidth / 2 + halfWidth - 4, centreY).a, 255)
            << asset.path << " frame " << frame;
        // Just above the bottom corner, which lies at row 96 + 64 = 160, the cell's lower edge.
        EXPECT_EQ(picture.at(cx, asset.cellHeight - 3).a, 255) << asset.path << " frame " << frame;
        // Beside the hexagon's lower corners the picture is empty.
        EXPECT_EQ(picture.at(x0 + 1, asset.cellHeight - 2).a, 0) << asset.path << " frame " << frame;
        EXPECT_EQ(picture.at(x0 + asset.cellWidth - 2, asset.cellHeight - 2).a, 0)
            << asset.path << " frame " << frame;
        // At its widest the hexagon starts near column 9, so column 1 has to be empty even on the
        // centre row.
        EXPECT_EQ(picture.at(x0 + 1, centreY).a, 0) << asset.path << " frame " << frame;
    }
}

TEST(GeneratedAssetsTest, AnimationsMoveAndVariantsDiffer) {
    for (const auto& factory : {assets::FACTORY_SMALL, assets::FACTORY_MEDIUM, assets::FACTORY_BIG}) {
        const Picture sheet(fileOf(factory.path));
        ASSERT_TRUE(sheet.ok());
        for (int f = 0; f < factory.columns(); ++f) {
            // The last frame is compared with the first, because the animation loops: frame 5 of 6
            // is followed by 0. The sheet is compared with itself at two offsets, and more than 1
            // % of 128 x 60 pixels means at least 77 must change.
            const int next = (f + 1) % factory.columns();
            // Smoke rises above the hexagon, so the top rows change from frame to frame.
            EXPECT_GT(sheet.differenceTo(sheet, f * factory.cellWidth, 0, next * factory.cellWidth, 0,
                                         factory.cellWidth, 60),
                      0.01)
                << factory.path << " frames " << f << " and " << next;
        }
    }
    const Picture small(fileOf(assets::FACTORY_SMALL.path));
    const Picture big(fileOf(assets::FACTORY_BIG.path));
    // The size covers one cell, so this compares the first frames of the two sheets.
    EXPECT_GT(small.differenceTo(big, 0, 0, 0, 0, 128, 160), 0.1);
    // Each growth stage looks different, and the full forest stands taller than the saplings.
    const assets::ImageAsset stages[] = {assets::CELL_ICONS[5], assets::FOREST_GROW_TREE2,
                                         assets::FOREST_GROW_TREE3, assets::CELL_ICONS[6]};
    // Goes through the three neighbouring pairs in growth order; stages further apart are not
    // compared.
    for (int i = 0; i + 1 < 4; ++i) {
        const Picture a(fileOf(stages[i].path));
        const Picture b(fileOf(stages[i + 1].path));
        EXPECT_GT(a.differenceTo(b, 0, 0, 0, 0, 128, 160), 0.05) << stages[i].path;
    }
    const Picture saplings(fileOf(stages[0].path));
    const Picture forest(fileOf(stages[3].path));
    // The top 48 rows are the 32 above the hexagon plus 16 of its upper tip. The ground there is
    // in both pictures, so the extra coverage has to come from the trees.
    EXPECT_GT(forest.coverage(0, 0, 128, 48), saplings.coverage(0, 0, 128, 48) + 0.05);
    // The pages differ by language, and the phone page from the desktop one.
    for (int i = 0; i < assets::TUTORIAL_PAGE_COUNT; ++i) {
        const Picture cn(fileOf(assets::TUTORIAL_PAGES_CN[static_cast<std::size_t>(i)].path));
        const Picture en(fileOf(assets::TUTORIAL_PAGES_EN[static_cast<std::size_t>(i)].path));
        // The limit is low: 0.5 % of an 800 x 520 page is 2080 pixels.
        EXPECT_GT(cn.differenceTo(en, 0, 0, 0, 0, cn.width(), cn.height()), 0.005) << "page " << i;
    }
    // Index 2 is the controls page, the one the phone page replaces.
    const Picture desktop(fileOf(assets::TUTORIAL_PAGES_EN[2].path));
    const Picture phone(fileOf(assets::TUTORIAL_PHONE_PAGE_EN.path));
    EXPECT_GT(desktop.differenceTo(phone, 0, 0, 0, 0, desktop.width(), desktop.height()), 0.02);
}

TEST(GeneratedAssetsTest, CarbonBarsRunFromGreenToRed) {
    const Picture low(fileOf(assets::UI_CARBON_BARS[0].path));
    const Picture mid(fileOf(assets::UI_CARBON_BARS[1].path));
    const Picture high(fileOf(assets::UI_CARBON_BARS[2].path));
    // The mean skips transparent pixels, so rounded ends do not matter. A fully transparent bar
    // gives zeros and fails the strict comparisons below.
    const Rgba g = low.mean(0, 0, low.width(), low.height());
    const Rgba a = mid.mean(0, 0, mid.width(), mid.height());
    const Rgba r = high.mean(0, 0, high.width(), high.height());
    EXPECT_GT(g.g, g.r);
    EXPECT_GT(a.r, a.b + 60);
    EXPECT_GT(a.g, a.b + 40);
    EXPECT_GT(r.r, r.g + 40);
}

// Every tutorial page's title lies on its green band, with room to spare at both ends.
TEST(GeneratedAssetsTest, TutorialTitlesLieOnTheirBands) {
    std::vector<assets::ImageAsset> pages(assets::TUTORIAL_PAGES_CN.begin(), assets::TUTORIAL_PAGES_CN.end());
    pages.insert(pages.end(), assets::TUTORIAL_PAGES_EN.begin(), assets::TUTORIAL_PAGES_EN.end());
    for (const assets::ImageAsset& asset : pages) {
        SCOPED_TRACE(std::string(asset.path));
        const Picture page(fileOf(asset.path));
        ASSERT_TRUE(page.ok());
        // The band's middle row: its green from end to end.
        constexpr int BAND_MIDDLE = 55;
        // The bounds start crossed, right of the page and left of it. If no pixel matches they
        // stay crossed, and the assertion after the loop catches it.
        int bandLeft = page.width();
        int bandRight = -1;
        for (int x = 0; x < page.width(); ++x) {
            const Rgba p = page.at(x, BAND_MIDDLE);
            // Green has to stand out clearly; the paper (251, 243, 225) fails, having less green
            // than red. Title letters crossing this row are not green either, but the outermost
            // matches are enough to find the ends.
            if (p.g > p.r + 40 && p.g > p.b + 20) {
                bandLeft = std::min(bandLeft, x);
                bandRight = std::max(bandRight, x);
            }
        }
        ASSERT_LT(bandLeft, bandRight);
        // The title's light letters on the band: a title too long runs into its ends.
        int textLeft = page.width();
        int textRight = -1;
        for (int y = 32; y < 80; ++y) {
            for (int x = bandLeft; x <= bandRight; ++x) {
                const Rgba p = page.at(x, y);
                // The title's colour, lighter than the paper's (251, 243, 225).
                if (p.r == 255 && p.g >= 246 && p.b >= 230) {
                    textLeft = std::min(textLeft, x);
                    textRight = std::max(textRight, x);
                }
            }
        }
        ASSERT_LT(textLeft, textRight) << "no title";
        // With a band from 200 to 600, the letters must stay within 212 to 588.
        EXPECT_GE(textLeft, bandLeft + 12);
        EXPECT_LE(textRight, bandRight - 12);
    }
}

TEST(GeneratedAssetsTest, SoundsHaveTheirFormatAndLength) {
    for (const auto& sound : assets::ALL_SOUNDS) {
        // Effects are WAV and music is OGG Vorbis; both arrive as the same structure, so the
        // checks below apply to either.
        const auto wav = assetfiles::readSound(fileOf(sound.path));
        ASSERT_TRUE(wav.has_value()) << sound.path;
        // Format 1 is the WAV tag for uncompressed PCM.
        EXPECT_EQ(wav->format, 1) << sound.path;
        EXPECT_EQ(wav->channels, 1) << sound.path;
        EXPECT_EQ(wav->bitsPerSample, 16) << sound.path;
        EXPECT_EQ(wav->sampleRate, sound.sampleRate) << sound.path;
        // With one channel a frame is one sample, so the counts can be compared directly.
        EXPECT_EQ(static_cast<int>(wav->samples.size()), sound.frames) << sound.path;
        const auto s = normalised(*wav);
        double peak = 0.0, energy = 0.0;
        for (double v : s) {
            peak = std::max(peak, std::abs(v));
            energy += v * v;
        }
        EXPECT_GT(peak, 0.2) << sound.path;
        // A sample at full scale has magnitude 1.0, so the limit keeps the loudest one at 32440 or
        // below.
        EXPECT_LT(peak, 0.99) << sound.path << " clips";
        // The root mean square shows that the sound has body, which the peak cannot: one sample of
        // 0.5 among 8820 silent ones passes the peak check but gives only about 0.005 here.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.03) << sound.path;
    }
}

// The step from the last sample back to the first is no bigger than the music's usual steps: no click.
TEST(GeneratedAssetsTest, MusicLoopsAreSeamless) {
    std::vector<std::vector<double>> tracks;
    for (const auto& track : {assets::MENU_MUSIC, assets::PLAY_MUSIC, assets::CARBON_MUSIC[0],
                              assets::CARBON_MUSIC[1], assets::CARBON_MUSIC[2]}) {
        const auto wav = assetfiles::readSound(fileOf(track.path));
        ASSERT_TRUE(wav.has_value()) << track.path;
        const auto s = normalised(*wav);
        double meanStep = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
        meanStep /= static_cast<double>(s.size() - 1);
        // The allowed jump scales with the track: a mean step of 0.01 permits 0.032 at the seam.
        // The constant leaves a little room for very smooth music.
        EXPECT_LE(std::abs(s.back() - s.front()), 3.0 * meanStep + 0.002) << track.path;
        // And the loop does not fade out and back in: its first and last second are about as loud as the
        // rest.
        auto rms = [&](std::size_t from, std::size_t count) {
            double e = 0.0;
            for (std::size_t i = from; i < from + count; ++i) e += s[i] * s[i];
            return std::sqrt(e / static_cast<double>(count));
        };
        const auto window = static_cast<std::size_t>(track.sampleRate);
        std::vector<double> levels;
        // Measures whole seconds and leaves out a remainder. The play music has 604800 samples,
        // which is 27 windows and 9450 samples over, so the last second is measured from the end
        // further down. A track must last at least one second.
        for (std::size_t from = 0; from + window <= s.size(); from += window)
            levels.push_back(rms(from, window));
        std::sort(levels.begin(), levels.end());
        // The median is not moved by a few loud or quiet seconds, such as a fade at the ends, so
        // it can serve as the yardstick for them.
        const double typical = levels[levels.size() / 2];
        EXPECT_GT(rms(0, window), typical * 0.5) << track.path;
        EXPECT_GT(rms(s.size() - window, window), typical * 0.5) << track.path;
        tracks.push_back(s);
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        for (std::size_t j = i + 1; j < tracks.size(); ++j) {
            // The absolute value makes an inverted copy count as the same track. Starting j after
            // i compares each pair once, 10 for five tracks.
            EXPECT_LT(std::abs(correlation(tracks[i], tracks[j])), 0.5) << "tracks " << i << " and " << j;
        }
    }
}

TEST(GeneratedAssetsTest, EffectsStartAndEndInSilenceAndDifferFromEachOther) {
    // Keyed by the effect's own number, which has gaps, so a failure names the number used in the
    // catalog.
    std::map<int, std::vector<double>> effects;
    for (const auto& effect : assets::SOUND_EFFECTS) {
        const auto wav = assetfiles::readWav(fileOf(effect.sound.path));
        ASSERT_TRUE(wav.has_value()) << effect.sound.path;
        const auto s = normalised(*wav);
        // An effect that starts or stops away from zero would click; 0.01 allows sample values up
        // to 327 either way.
        EXPECT_LT(std::abs(s.front()), 0.01) << effect.sound.path;
        EXPECT_LT(std::abs(s.back()), 0.01) << effect.sound.path;
        effects[effect.number] = s;
    }
    for (auto a = effects.begin(); a != effects.end(); ++a) {
        for (auto b = std::next(a); b != effects.end(); ++b) {
            // Effects differ in length, so just the shared beginning is compared: 0.20 s against
            // 1.20 s compares the first 4410 samples.
            EXPECT_LT(std::abs(correlation(a->second, b->second)), 0.8)
                << "effects " << a->first << " and " << b->first;
        }
    }
}

}  // namespace
