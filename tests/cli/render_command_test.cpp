// trevalo-render, in process for its rules and as a real program for its exit status and files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/render_command.h"
#include "files/bitmap.h"
#include "files/picture_format.h"
#include "files/scene_file.h"
#include "support/scenes.h"
#include "support/studio_access.h"
#include "support/temp_folder.h"

namespace trevalo {
namespace {

namespace fs = std::filesystem;

// The name is a reference, so the string behind it is first read when a test runs, not while
// globals are still being set up.
const std::string& OneCube = testing::OneCubeScene;

struct Outcome {
    int code;
    std::string out, err;
};

// Runs the command inside the test process with string streams in place of the real ones. The
// arguments go in without a program name, and the streams are made anew for each call, so no text
// of an earlier run can reach a later check. Leaving out `input` gives the command an empty
// standard input.
Outcome Render(std::vector<std::string> args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunRenderCommand(args, in, out, err);
    return {code, out.str(), err.str()};
}

// The folder holds one valid and one invalid scene before a test body starts. A test that counts
// the files in it has to reckon with these two.
class RenderCommand : public testing::TempFolder {
protected:
    void SetUp() override
    {
        // The base goes first because the writes below need `dir`. Each stream is a temporary that
        // closes its file at the end of its statement, so both scenes are complete on disk before
        // the command reads them.
        TempFolder::SetUp();
        std::ofstream(dir / "cube.tr1", std::ios::binary) << OneCube;
        std::ofstream(dir / "bad.tr1", std::ios::binary) << OneCube << "1,1,1,1,1,1,1,1\r\n";
    }
    // Turns a name into a path that can be passed as an argument. The file need not exist, so this
    // serves for outputs and for inputs that are meant to be missing.
    std::string P(const char* name) const { return (dir / name).string(); }
};

// The view of the window after loading the scene, as the window's export writes it.
Surface WindowView(const std::string& text, int floor = 1)
{
    // For floor 4 the loop below runs press 0 to 4, which is five presses, and the fifth shows
    // scheme 4. Floor 1 presses nothing and takes the scheme that the start-up leaves.
    auto s = std::make_unique<Studio>();
    s->StartUp();
    // From the start-up, the floor button's press n shows scheme n − 1.
    if (floor != 1)
        for (int press = 0; press <= floor; ++press) s->NextFloorScheme();
    s->Load(text);
    // The overlay has to go before the picture is read, because the command draws no highlight or
    // ghost unless --hover is given.
    s->ShowViewWithoutOverlay();
    return s->Image1();
}

TEST_F(RenderCommand, BmpIsTheWindowsExportByteForByte)
{
    ASSERT_EQ(Render({P("cube.tr1"), P("out.bmp")}).code, ExitCode::Success);
    const std::vector<std::uint8_t> expected = EncodeBmp(WindowView(OneCube));
    EXPECT_EQ(Slurp(dir / "out.bmp"), std::string(expected.begin(), expected.end()));
    // The upper-case suffix must select the bitmap format too, and the number given to --floor
    // must mean the scheme that WindowView reaches by pressing the button.
    ASSERT_EQ(Render({"--floor", "4", P("cube.tr1"), P("orange.BMP")}).code, ExitCode::Success);
    const std::vector<std::uint8_t> orange = EncodeBmp(WindowView(OneCube, 4));
    EXPECT_EQ(Slurp(dir / "orange.BMP"), std::string(orange.begin(), orange.end()));
}

TEST_F(RenderCommand, PngDecodesToTheSamePixelsAndScales)
{
    ASSERT_EQ(Render({"--scale", "3", P("cube.tr1"), P("big.png")}).code, ExitCode::Success);
    const QImage png(QString::fromStdString(P("big.png")));
    // The view is 240 x 160, so three times is 720 x 480. The size is asserted first because the
    // loop below reads pixels up to these limits.
    ASSERT_EQ(png.size(), QSize(720, 480));
    const Surface view = WindowView(OneCube);
    // The steps 7 and 5 are no multiples of the scale 3, so the samples fall on all places inside
    // the 3 x 3 blocks: x = 0, 5, 10 leaves the remainders 0, 2, 1. Dividing by 3 leads back to
    // the 1x pixel.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 720; x += 5) {
            const QRgb c = png.pixel(x, y);
            ASSERT_EQ(Rgb(qRed(c), qGreen(c), qBlue(c)), view.Get(x / 3, y / 3)) << x << "," << y;
        }
}

// The encoders enlarge a row at a time: every pixel of the file is its 1x pixel, and clear exactly
// where the 1x coverage is black; a sink that says stop ends the encode at once.
TEST_F(RenderCommand, EncodedExportsAreTheirPixelsEnlargedAndStopWhenAsked)
{
    auto s = std::make_unique<Studio>();
    s->StartUp();
    s->Load(OneCube);
    for (const PictureFormat& format : PictureFormats()) {
        const int scale = 5;
        // The options are, in order, whole scene, transparent, crop margin and scale. Transparency
        // is asked of each format, also of one that cannot keep it; the preparation must still
        // succeed and then simply carry no coverage.
        const Studio::ExportJob job = s->PrepareExport(format, {true, true, 3, scale, {}});
        ASSERT_EQ(job.Why, Studio::Exported::Failure::None);
        // The prepared picture is still at 1x, and the enlargement happens in Write. That makes it
        // the reference for the decoded file.
        const Surface& small = job.Picture.Pixels;
        ASSERT_EQ(job.Picture.Coverage.has_value(), format.KeepsTransparency);
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(job.Write(IntoMemory(bytes)));
        const QImage picture = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_EQ(picture.size(), QSize(small.Width() * scale, small.Height() * scale)) << format.Suffix;
        // Wrong pixels are counted and checked once per format, so a broken encoder gives one
        // message instead of one for each pixel.
        int mismatches = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                // Without coverage `clear` is false everywhere, so a format that keeps no
                // transparency must give opaque pixels throughout. For a clear pixel just the
                // alpha is compared, as its colour cannot be seen.
                const bool clear = job.Picture.Coverage && job.Picture.Coverage->Get(x / scale, y / scale) == Black;
                mismatches +=
                    clear ? qAlpha(c) != 0
                          : qAlpha(c) != 255 || Rgb(qRed(c), qGreen(c), qBlue(c)) != small.Get(x / scale, y / scale);
            }
        EXPECT_EQ(mismatches, 0) << format.Suffix;

        // Stopped by the sink's writes, or before the tenth row.
        int written = 0;
        // The sink is a pair of a write function and a progress function, and the second may be
        // left empty. The write function agrees twice and refuses the third time, so a count still
        // at 3 afterwards shows that no write followed the refusal.
        EXPECT_FALSE(job.Write({[&](std::span<const std::uint8_t>) { return ++written < 3; }, {}}));
        EXPECT_EQ(written, 3);
        int asked = 0;
        // Here the writes succeed and the progress function refuses. It is asked before each
        // source row with the count of enlarged rows done: 0, 5, 10 and so on. The tenth question
        // comes at 45 rows and returns false, and `asked` must stay at 10.
        EXPECT_FALSE(job.Write({[](std::span<const std::uint8_t>) { return true; },
                                [&](int done, int rows) {
                                    EXPECT_EQ(rows, picture.height());
                                    EXPECT_EQ(done, asked * scale);
                                    return ++asked < 10;
                                }}));
        EXPECT_EQ(asked, 10);
    }
}

TEST_F(RenderCommand, SizePicksTheLargestWholeFactorThatFits)
{
    struct Case {
        int size, width;
    };
    // The view's longer side of 240 decides the factor. 1000 / 240 gives 4 and a width of 960,
    // since five times would need 1200; 480 gives exactly 2. For 128 the division gives 0, which
    // is raised to 1, so the picture comes out larger than asked.
    for (const Case c : {Case{128, 240}, Case{256, 240}, Case{480, 480}, Case{1000, 960}}) {
        ASSERT_EQ(Render({"--size", std::to_string(c.size), P("cube.tr1"), P("t.png")}).code, ExitCode::Success);
        EXPECT_EQ(QImage(QString::fromStdString(P("t.png"))).width(), c.width) << c.size;
    }
}

TEST_F(RenderCommand, HoverDrawsHighlightAndGhost)
{
    // No --level is given here, so the block hovers at the command's own default level. This file
    // is needed for the comparison at the end.
    ASSERT_EQ(Render({"--hover", "0,0", P("cube.tr1"), P("h.bmp")}).code, ExitCode::Success);
    auto s = std::make_unique<Studio>();
    s->StartUp();
    s->Load(OneCube);
    // One step up from the start-up level must equal --level 2. The level is set before the hover,
    // and the overlay is left in the picture, unlike in WindowView, because it is what this test
    // compares.
    s->StepLevel(1);
    s->HoverCell(0, 0);
    ASSERT_EQ(Render({"--hover", "0,0", "--level", "2", P("cube.tr1"), P("h2.bmp")}).code, ExitCode::Success);
    const auto expected = EncodeBmp(s->Image1());
    EXPECT_EQ(Slurp(dir / "h2.bmp"), std::string(expected.begin(), expected.end()));
    // Guards against a --level that is accepted but has no effect: the same cell at two levels
    // must give two different pictures.
    EXPECT_NE(Slurp(dir / "h.bmp"), Slurp(dir / "h2.bmp"));
}

TEST_F(RenderCommand, StandardInputAndCheck)
{
    // A dash as the scene name makes the command read the stream that Render fills from its second
    // argument.
    ASSERT_EQ(Render({"-", P("stdin.bmp")}, OneCube).code, ExitCode::Success);
    const auto expected = EncodeBmp(WindowView(OneCube));
    EXPECT_EQ(Slurp(dir / "stdin.bmp"), std::string(expected.begin(), expected.end()));
    const Outcome check = Render({"--check", P("cube.tr1")});
    EXPECT_EQ(check.code, ExitCode::Success);
    EXPECT_NE(check.out.find("1 cells"), std::string::npos);
    // The three files are the two scenes from SetUp and stdin.bmp from the first run, so --check
    // has added none.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);  // nothing written
}

TEST_F(RenderCommand, FailuresByClass)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        // A regular expression that is searched for in the error text. A dot does not match a line
        // break, so a pattern that spans two lines has to spell out the \n.
        const char* message;
    };
    // The paths are just strings at this point; the empty and far scenes and the two pipes are
    // made after the table and before the loop. For the size limit, 10080 x 6720 pixels of four
    // bytes take 270,950,400 bytes, just over the 268,435,456 of 256 MiB, while a factor of 41
    // would need 258,201,600. The whole scene is 948 x 614, hence 15168 x 9824 at 16 times.
    const Case cases[] = {
        {"invalid scene", {P("bad.tr1"), P("x.png")}, ExitCode::InvalidScene, "Invalid file\n.*line 4"},
        {"invalid scene, check only", {"--check", P("bad.tr1")}, ExitCode::InvalidScene, "line 4"},
        {"no arguments", {}, ExitCode::Usage, "Usage:"},
        {"unknown option", {"--shiny", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "unknown option --shiny"},
        {"other picture type", {P("cube.tr1"), P("x.jpg")}, ExitCode::Usage, ".png or .bmp"},
        {"floor out of range", {"--floor", "8", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "--floor"},
        {"scale not a number", {"--scale", "2x", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "--scale"},
        {"kind not placeable", {"--kind", "31", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "--kind"},
        {"hover without comma", {"--hover", "3", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "X,Y"},
        {"missing value", {P("cube.tr1"), P("x.png"), "--level"}, ExitCode::Usage, "--level needs a value"},
        {"missing scene", {P("none.tr1"), P("x.png")}, ExitCode::FileError, "none.tr1: No such file"},
        {"scene is a folder", {dir.string(), P("x.png")}, ExitCode::FileError, "Is a directory"},
        {"missing output folder", {P("cube.tr1"), P("no/x.png")}, ExitCode::FileError, "cannot write .*no/x.png"},
        {"scene is a FIFO", {P("pipe.tr1"), P("x.png")}, ExitCode::FileError, "pipe.tr1: Not a regular file"},
        {"output is a FIFO", {P("cube.tr1"), P("pipe.png")}, ExitCode::FileError, "pipe.png: Not a regular file"},
        // 65,536 pixels asked for: 273 times the view would be 65520 x 43680. 42 times is the first whole
        // factor past 256 MiB of pixels.
        {"picture far too large", {"--size", "65536", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "65520 x 43680"},
        {"picture just too large", {"--size", "10080", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "10080 x 6720"},
        {"the whole scene, too large",
         {"--whole", "--scale", "16", P("cube.tr1"), P("x.png")},
         ExitCode::Usage,
         "15168 x 9824"},
        {"transparent bitmap", {"--transparent", P("cube.tr1"), P("x.bmp")}, ExitCode::Usage, "--transparent"},
        {"whole with a highlight",
         {"--whole", "--hover", "0,0", P("cube.tr1"), P("x.png")},
         ExitCode::Usage,
         "--hover"},
        {"crop margin out of range", {"--crop=65", P("cube.tr1"), P("x.png")}, ExitCode::Usage, "--crop"},
        {"nothing to crop",
         {"--crop=3", "--whole", P("empty.tr1"), P("x.png")},
         ExitCode::Usage,
         "nothing to crop: no block is drawn in the whole scene"},
        {"nothing to crop in the view",
         {"--crop=3", P("far.tr1"), P("x.png")},
         ExitCode::Usage,
         "nothing to crop: no block is drawn in the view"},
    };
    // A valid scene without a block row: it loads, so the failure must come from the crop, which
    // finds nothing to enclose.
    std::ofstream(P("empty.tr1"), std::ios::binary) << "# Trevalo version 1.0.1\r\n# Size=1\r\n";
    // A block far to the right of the view, which the whole scene shows.
    std::ofstream(P("far.tr1"), std::ios::binary) << "# Trevalo version 1.0.1\r\n38,-38,1,38,-38,1,1,1,0\r\n";
    // A plain open of a FIFO waits for its other end, and nobody opens that here. The command has
    // to find out what kind of file it has before such an open, or this test would hang.
    ASSERT_EQ(::mkfifo(P("pipe.tr1").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(P("pipe.png").c_str(), 0644), 0);
    for (const Case& c : cases) {
        const Outcome r = Render(c.args);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_TRUE(std::regex_search(r.err, std::regex(c.message))) << c.name << ": " << r.err;
        // The loop does not remove x.png, so a file left by one case also fails the cases after
        // it. The first name reported is the one to look at.
        EXPECT_FALSE(fs::exists(dir / "x.png")) << c.name;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.png"));  // left what it was
    // Asked for, the help is a success; the same program called with no arguments at all is a
    // usage error, as the table has it.
    EXPECT_EQ(Render({"--help"}).code, ExitCode::Success);
    EXPECT_EQ(Render({"--version"}).out, "trevalo-render " TREVALO_PROJECT_VERSION "\n");
}

// "--" ends the options: a scene called "-x.tr1", or even "--help", is a name after it.
TEST_F(RenderCommand, AfterTheEndOfTheOptionsEveryArgumentIsAName)
{
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    std::ofstream("-x.tr1", std::ios::binary) << OneCube;
    const Outcome dash = Render({"-x.tr1", "out.png"});
    EXPECT_EQ(dash.code, ExitCode::Usage);
    EXPECT_NE(dash.err.find("unknown option -x.tr1"), std::string::npos) << dash.err;
    EXPECT_EQ(Render({"--", "-x.tr1", "-out.png"}).code, ExitCode::Success);
    EXPECT_EQ(Render({"--thumbnail", "64", "--", "-x.tr1", "-thumb.png"}).code, ExitCode::Success);
    const Outcome help = Render({"--", "--help", "out.png"});
    EXPECT_EQ(help.code, ExitCode::FileError);
    EXPECT_NE(help.err.find("cannot read --help"), std::string::npos) << help.err;
    fs::current_path(before);
    EXPECT_EQ(Slurp(dir / "-out.png").substr(0, 4), "\x89PNG");
    EXPECT_TRUE(fs::exists(dir / "-thumb.png"));
}

// The export's options give the bytes the window's export gives with the same choices, at every scale
// the window offers; --size fits the actual picture.
TEST_F(RenderCommand, ExportOptionsGiveTheWindowsBytes)
{
    const std::string scene = "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,2\r\n38,-39,12,38,-39,12,1,1,4\r\n";
    std::ofstream(P("two.tr1"), std::ios::binary) << scene;
    auto s = std::make_unique<Studio>();
    s->StartUp();
    s->Load(scene);
    struct Case {
        std::vector<std::string> args;
        // An empty margin means no crop, while 0 is a crop right at the blocks, which is what a
        // bare --crop asks for. The two must not be mixed up when cases are added.
        ExportOptions options;
    };
    for (int scale = 1; scale <= MaxExportScale; ++scale) {
        const std::string n = std::to_string(scale);
        // Uncropped whole pictures are large: those at two scales only.
        std::vector<Case> cases{Case{{"--whole", "--transparent", "--crop=7"}, {true, true, 7, scale, {}}},
                                Case{{"--crop"}, {false, false, 0, scale, {}}}};
        if (scale <= 2)
            cases.insert(cases.end(), {Case{{"--whole"}, {true, false, {}, scale, {}}},
                                       Case{{"--transparent"}, {false, true, {}, scale, {}}}});
        for (const Case& c : cases) {
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--scale", n, P("two.tr1"), P("e.png")});
            ASSERT_EQ(Render(args).code, ExitCode::Success) << args.front() << " " << scale;
            // The expected bytes come from one Studio that serves all the cases, so an export must
            // not change the state that the next one starts from.
            const std::vector<std::uint8_t> expected = s->Export(*PictureFormatOfSuffix("png"), c.options).Bytes;
            ASSERT_EQ(Slurp(dir / "e.png"), std::string(expected.begin(), expected.end()))
                << args.front() << " " << scale;
        }
    }
    // --size fits the picture itself; when even 1x is larger, 1x is written.
    ASSERT_EQ(Render({"--whole", "--size", "2000", P("two.tr1"), P("s.png")}).code, ExitCode::Success);
    // At 948 x 614 the whole scene fits into 2000 twice, as 1896 x 1228, and a third time would
    // need 2844.
    EXPECT_EQ(QImage(QString::fromStdString(P("s.png"))).size(), QSize(2 * CanvasWidth, 2 * CanvasHeight));
    ASSERT_EQ(Render({"--whole", "--size", "100", P("two.tr1"), P("s.png")}).code, ExitCode::Success);
    EXPECT_EQ(QImage(QString::fromStdString(P("s.png"))).size(), QSize(CanvasWidth, CanvasHeight));
    auto cube = std::make_unique<Studio>();
    cube->StartUp();
    cube->Load(OneCube);
    // The size at scale 1 of the view cropped without a margin. The result is optional, so it is
    // asserted before its fields are used.
    const std::optional<Rect> tight = cube->ExportSize({false, false, 0, 1, {}});
    ASSERT_TRUE(tight);
    const int factor = std::max(1, std::min(100 / tight->W, 100 / tight->H));
    ASSERT_EQ(Render({"--crop", "--size", "100", P("cube.tr1"), P("s.png")}).code, ExitCode::Success);
    EXPECT_EQ(QImage(QString::fromStdString(P("s.png"))).size(), QSize(tight->W * factor, tight->H * factor));
    // The uncropped view is wider than 100 and would stay at 1x. A factor above 1 therefore proves
    // that --size was measured against the cropped picture.
    EXPECT_GT(factor, 1);
}

// --region draws that rectangle of the whole scene's canvas: the same pixels as the whole picture
// there, white past its edges; the first view's rectangle is the view byte for byte; a region inside the
// canvas is the view of that size looking there, highlight and ghost and all.
TEST_F(RenderCommand, ARegionIsThatRectangleOfTheWholeScenesCanvas)
{
    const std::string scene = "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,2\r\n-39,-39,1,-39,-39,1,1,1,4\r\n"
                              "39,39,3,39,39,3,1,1,1\r\n";
    std::ofstream(P("far.tr1"), std::ios::binary) << scene;
    ASSERT_EQ(Render({"--whole", P("far.tr1"), P("whole.png")}).code, ExitCode::Success);
    const QImage whole = QImage(QString::fromStdString(P("whole.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(whole.size(), QSize(CanvasWidth, CanvasHeight));
    // Regions of the view's size where the view can look (its first place and two corners of the
    // canvas), and others.
    const Rect first = SceneView::DefaultCamera();
    const Rect corner{CanvasWidth - first.W, CanvasHeight - first.H, first.W, first.H};
    const auto text = [](const Rect& r) {
        return std::to_string(r.X) + "," + std::to_string(r.Y) + "," + std::to_string(r.W) + "," + std::to_string(r.H);
    };
    for (const Rect& r : {Rect{100, 50, 300, 200}, Rect{0, 0, first.W, first.H}, corner, Rect{-10, -20, 50, 60},
                          Rect{900, 600, 100, 40}, first}) {
        const std::string region = text(r);
        ASSERT_EQ(Render({"--region", region, "--scale", "2", P("far.tr1"), P("r.png")}).code, ExitCode::Success)
            << region;
        const QImage drawn = QImage(QString::fromStdString(P("r.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), QSize(2 * r.W, 2 * r.H)) << region;
        for (int y = 0; y < r.H; y += 3)
            for (int x = 0; x < r.W; x += 3) {
                const QPoint at(r.X + x, r.Y + y);
                const QRgb expected = whole.rect().contains(at) ? whole.pixel(at) : qRgb(255, 255, 255);
                ASSERT_EQ(drawn.pixel(2 * x + 1, 2 * y + 1), expected) << region << " at " << x << "," << y;
            }
    }
    ASSERT_EQ(Render({P("far.tr1"), P("view.png")}).code, ExitCode::Success);
    ASSERT_EQ(Render({"--region", text(first), P("far.tr1"), P("first.png")}).code, ExitCode::Success);
    EXPECT_EQ(Slurp(dir / "first.png"), Slurp(dir / "view.png"));
    // The view looking at the far corner, with the ghost of a slab over the cube there.
    ASSERT_EQ(Render({"--region", text(corner), "--hover", "39,39", "--kind", "2", P("far.tr1"), P("h.png")}).code,
              ExitCode::Success);
    auto s = std::make_unique<Studio>();
    s->StartUp();
    s->Load(scene);
    s->ChooseKind(2);
    s->MoveCamera(corner.X, corner.Y);
    s->HoverCell(39, 39);
    const std::vector<std::uint8_t> expected = s->Picture(*PictureFormatOfSuffix("png"), 1, true);
    EXPECT_EQ(Slurp(dir / "h.png"), std::string(expected.begin(), expected.end()));
    // And a larger view, as a larger window has it, at twice the size.
    const Rect large{300, 200, 500, 300};
    ASSERT_EQ(
        Render({"--region", text(large), "--hover", "5,5", "--kind", "2", "--scale", "2", P("far.tr1"), P("l.png")})
            .code,
        ExitCode::Success);
    s->ResizeView(large.W, large.H, large.X, large.Y);
    s->HoverCell(5, 5);
    const std::vector<std::uint8_t> larger = s->Picture(*PictureFormatOfSuffix("png"), 2, true);
    EXPECT_TRUE(Slurp(dir / "l.png") == std::string(larger.begin(), larger.end()));
    // What cannot be drawn is said.
    EXPECT_EQ(Render({"--region", "1,2,3", P("far.tr1"), P("x.png")}).code, ExitCode::Usage);
    EXPECT_EQ(Render({"--region", "0,0,0,5", P("far.tr1"), P("x.png")}).code, ExitCode::Usage);
    EXPECT_EQ(Render({"--region", "0,0,10,10", "--whole", P("far.tr1"), P("x.png")}).code, ExitCode::Usage);
    EXPECT_EQ(Render({"--region", "-10,0,50,50", "--hover", "0,0", P("far.tr1"), P("x.png")}).code, ExitCode::Usage);
}

// --top N leaves out the levels above N: for every level of a tower (with a cube a file put on level
// 0), the view, the whole scene cropped and transparent, and the view with a hover at that level are
// those of the tower cut there.
TEST_F(RenderCommand, TopLeavesOutTheLevelsAboveAtEveryLevel)
{
    std::string tower = "# Trevalo version 1.0.1\r\n3,3,0,3,3,0,1,1,1\r\n";
    // The colour changes from level to level, so a cut made one level too high or too low alters
    // the visible top of the tower and not just its height.
    for (int z = LowestLevel; z <= HighestLevel; ++z) {
        const std::string n = std::to_string(z);
        tower += "0,0," + n + ",0,0," + n + ",1,1," + std::to_string(z % ColorCount) + "\r\n";
    }
    std::ofstream(P("tower.tr1"), std::ios::binary) << tower;
    // Writes the rows of the tower in the same order but stops at `level`. The cube on level 0
    // stays in at every cut, as --top must not drop what lies below the lowest level.
    const auto cutAt = [&](int level) {
        std::string text = "# Trevalo version 1.0.1\r\n3,3,0,3,3,0,1,1,1\r\n";
        for (int z = LowestLevel; z <= level; ++z) {
            const std::string n = std::to_string(z);
            text += "0,0," + n + ",0,0," + n + ",1,1," + std::to_string(z % ColorCount) + "\r\n";
        }
        return text;
    };
    for (int level = LowestLevel; level <= HighestLevel; ++level) {
        const std::string n = std::to_string(level);
        SCOPED_TRACE("--top " + n);
        const std::string cut = cutAt(level);
        ASSERT_EQ(Render({"--top", n, P("tower.tr1"), P("t.bmp")}).code, ExitCode::Success);
        // The reference is the shortened scene drawn without any limit, so the command has to draw
        // as if the upper rows had not been in the file.
        const std::vector<std::uint8_t> view = EncodeBmp(WindowView(cut));
        EXPECT_EQ(Slurp(dir / "t.bmp"), std::string(view.begin(), view.end()));
        auto s = std::make_unique<Studio>();
        s->StartUp();
        s->Load(cut);
        ASSERT_EQ(Render({"--top", n, "--whole", "--transparent", "--crop=2", P("tower.tr1"), P("t.png")}).code,
                  ExitCode::Success);
        const std::vector<std::uint8_t> whole = s->Export(*PictureFormatOfSuffix("png"), {true, true, 2, 1, {}}).Bytes;
        EXPECT_EQ(Slurp(dir / "t.png"), std::string(whole.begin(), whole.end()));
        // With a hover, the block is at level N, and --level may only say the same.
        ASSERT_EQ(Render({"--top", n, "--hover", "1,0", P("tower.tr1"), P("h.bmp")}).code, ExitCode::Success);
        ASSERT_EQ(Render({"--top", n, "--level", n, "--hover", "1,0", P("tower.tr1"), P("h2.bmp")}).code,
                  ExitCode::Success);
        // The Studio already holds the cut scene, so it needs just the level and then the hovered
        // cell to stand for --top with --hover.
        s->SetLevel(level);
        s->HoverCell(1, 0);
        const std::vector<std::uint8_t> hovered = EncodeBmp(s->Image1());
        EXPECT_EQ(Slurp(dir / "h.bmp"), std::string(hovered.begin(), hovered.end()));
        EXPECT_EQ(Slurp(dir / "h2.bmp"), Slurp(dir / "h.bmp"));
    }
    // 0 is refused although a scene may hold a cube there, and 13 lies above the highest level.
    // The last entry names two different levels for the hover. The first entry spells out its type
    // because the loop cannot deduce one from bare nested braces.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--top", "0"},
                                                  {"--top", "13"},
                                                  {"--top", "x"},
                                                  {"--top", "3", "--level", "4", "--hover", "0,0"}}) {
        std::vector<std::string> args = wrong;
        args.insert(args.end(), {P("tower.tr1"), P("x.png")});
        const Outcome r = Render(args);
        EXPECT_EQ(r.code, ExitCode::Usage) << wrong[1];
        // The message must name --top in the conflict with --level as well, not just when its own
        // value is wrong.
        EXPECT_NE(r.err.find("--top"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "x.png"));
    }
}

// --faint N draws the view as the window does at level N with the levels above faint, a hover too;
// it is no export's, and no partner of --top.
TEST_F(RenderCommand, FaintDrawsTheViewsLevelsAboveFaint)
{
    const std::string tower = "# Trevalo version 1.0.1\r\n0,0,1,0,0,1,1,1,0\r\n0,0,2,0,0,2,1,1,1\r\n"
                              "0,0,3,0,0,3,1,1,2\r\n";
    std::ofstream(P("tower.tr1"), std::ios::binary) << tower;
    for (const int level : {1, 2, 3}) {
        const std::string n = std::to_string(level);
        SCOPED_TRACE("--faint " + n);
        auto s = std::make_unique<Studio>();
        s->StartUp();
        s->Load(tower);
        s->SetLevel(level);
        s->SetUpperLevels(UpperLevels::Faint);
        ASSERT_EQ(Render({"--faint", n, P("tower.tr1"), P("f.bmp")}).code, ExitCode::Success);
        s->ShowViewWithoutOverlay();
        const std::vector<std::uint8_t> view = EncodeBmp(s->Image1());
        EXPECT_EQ(Slurp(dir / "f.bmp"), std::string(view.begin(), view.end()));
        ASSERT_EQ(Render({"--faint", n, "--hover", "1,0", P("tower.tr1"), P("h.bmp")}).code, ExitCode::Success);
        s->HoverCell(1, 0);
        const std::vector<std::uint8_t> hovered = EncodeBmp(s->Image1());
        EXPECT_EQ(Slurp(dir / "h.bmp"), std::string(hovered.begin(), hovered.end()));
    }
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--faint", "0"},
                                                  {"--faint", "2", "--top", "2"},
                                                  {"--faint", "2", "--whole"},
                                                  {"--faint", "2", "--level", "3", "--hover", "0,0"}}) {
        std::vector<std::string> args = wrong;
        args.insert(args.end(), {P("tower.tr1"), P("x.png")});
        const Outcome r = Render(args);
        EXPECT_EQ(r.code, ExitCode::Usage) << wrong.back();
        EXPECT_NE(r.err.find("--faint"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "x.png"));
    }
}

// Gives the exit status of a command run by the shell, which the redirections below need.
// std::system returns a wait status, and WEXITSTATUS takes the code out of it, which has a meaning
// just when the program ended by itself. Paths go in without quotes, so they must hold no spaces.
int RunProgram(const std::string& command) { return WEXITSTATUS(std::system(command.c_str())); }

TEST_F(RenderCommand, TheProgramAndItsThumbnailerLine)
{
    const std::string program = TREVALO_RENDER_BINARY;
    // The codes are written as numbers, 1 for an invalid scene, 2 for wrong usage and 3 for a file
    // error, because scripts see numbers. Renumbering ExitCode would go unnoticed by the tests
    // that use its names, but not here.
    EXPECT_EQ(RunProgram(program + " " + P("bad.tr1") + " " + P("x.png") + " 2>/dev/null"), 1);
    EXPECT_EQ(RunProgram(program + " 2>/dev/null"), 2);
    EXPECT_EQ(RunProgram(program + " " + P("none.tr1") + " " + P("x.png") + " 2>/dev/null"), 3);
    EXPECT_EQ(RunProgram(program + " - " + P("pipe.bmp") + " < " + P("cube.tr1")), 0);
    EXPECT_FALSE(fs::exists(dir / "x.png"));

    // The file manager's command line, with its size, input and output put in.
    std::ifstream entry(TREVALO_THUMBNAILER_ENTRY);
    std::string line, exec;
    while (std::getline(entry, line))
        if (line.rfind("Exec=", 0) == 0) exec = line.substr(5);
    // A search from position 0 that returns 0 means that the line starts with the name. If the
    // entry cannot be opened or has no Exec line, `exec` is empty and the test stops here.
    ASSERT_EQ(exec.rfind("trevalo-render ", 0), 0u);
    // The installed name is swapped for the path of the built program, so the test does not depend
    // on what the search path holds.
    exec.replace(0, std::string("trevalo-render").size(), program);
    exec = std::regex_replace(exec, std::regex("%s"), "256");
    exec = std::regex_replace(exec, std::regex("%i"), P("cube.tr1"));
    exec = std::regex_replace(exec, std::regex("%o"), P("thumb.png"));
    // A thumbnail service makes the file, keeps it open, and reads the picture back through its own
    // descriptor: the picture must arrive in that very file.
    std::ofstream(dir / "thumb.png") << "";
    // The descriptor stays tied to the file as it is now. If the program wrote a new file and
    // renamed it over this one, the descriptor would still see the old, empty file and the read
    // below would return 0.
    const int held = ::open(P("thumb.png").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(RunProgram(exec), 0);
    std::string read(1 << 20, '\0');
    const ssize_t n = ::pread(held, read.data(), read.size(), 0);
    ::close(held);
    // A PNG signature takes eight bytes, so more than that must have arrived. The check also has
    // to precede the cast, which would turn a failed read of -1 into a huge size.
    ASSERT_GT(n, 8);
    read.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(read, Slurp(dir / "thumb.png"));
    // Ties the desktop entry to the option: its command line must give the same bytes as
    // --thumbnail 256.
    ASSERT_EQ(Render({"--thumbnail", "256", P("cube.tr1"), P("rule.png")}).code, ExitCode::Success);
    EXPECT_EQ(read, Slurp(dir / "rule.png"));
    // Other outputs still replace their file whole.
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(P("rule.png").c_str(), &before), 0);
    ASSERT_EQ(Render({"--crop", P("cube.tr1"), P("rule.png")}).code, ExitCode::Success);
    ASSERT_EQ(::stat(P("rule.png").c_str(), &after), 0);
    // A different inode shows that a new file took over the name, whereas a thumbnail is written
    // into the file that is already there.
    EXPECT_NE(before.st_ino, after.st_ino);
}

// A thumbnail is the whole scene cropped to its blocks with a margin of 2, transparent around them,
// enlarged by the largest whole factor that fits the size; the view when there is no block; shrunk by
// the smallest whole factor, with no colour that its block of pixels lacks, when even 1x is larger.
TEST_F(RenderCommand, ThumbnailsShowTheBlocksCroppedAndSharp)
{
    // Cubes in far corners of the floor (wider than 512 at 1x), and one cube the view does not show.
    std::ofstream(dir / "far.tr1", std::ios::binary)
        << "# Trevalo version 1.0.1\r\n-39,-39,1,-39,-39,1,1,1,0\r\n39,39,12,39,39,12,1,1,3\r\n"
           "39,-39,1,39,-39,1,1,1,5\r\n-39,39,1,-39,39,1,1,1,4\r\n";
    std::ofstream(dir / "aside.tr1", std::ios::binary) << "# Trevalo version 1.0.1\r\n-30,20,1,-30,20,1,1,1,2\r\n";
    std::ofstream(dir / "empty.tr1", std::ios::binary) << "# Trevalo version 1.0.1\r\n";
    // Loads a scene from the folder and gives its export before enlargement. The checks below
    // derive the expected thumbnail from this picture.
    const auto onePicture = [&](const std::string& scene, ExportOptions options) {
        auto s = std::make_unique<Studio>();
        s->StartUp();
        std::ifstream in(dir / scene, std::ios::binary);
        s->Load(std::string(std::istreambuf_iterator<char>(in), {}));
        return s->PrepareExport(*PictureFormatOfSuffix("png"), options).Picture;
    };
    // Converting to one format with an alpha channel lets the checks read alpha and colour in the
    // same way, however the file stored them.
    const auto decoded = [](const std::string& path) {
        return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
    };
    for (const int size : {128, 256, 512}) {
        for (const char* scene : {"cube.tr1", "aside.tr1"}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(size));
            ASSERT_EQ(Render({"--thumbnail", std::to_string(size), P(scene), P("t.png")}).code, ExitCode::Success);
            const ExportPicture one = onePicture(scene, {true, true, 2, 1, {}});
            const int w = one.Pixels.Width(), h = one.Pixels.Height();
            // Whole division on both sides, and the smaller factor wins. It must be at least 1, so
            // these two scenes have to fit into 128 at 1x.
            const int k = std::min(size / w, size / h);
            ASSERT_GE(k, 1);
            const QImage t = decoded(P("t.png"));
            ASSERT_EQ(t.size(), QSize(w * k, h * k));
            EXPECT_EQ(std::max(w, h) * (k + 1) > size, true);  // the largest whole factor that fits
            int wrong = 0;
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x) {
                    const QRgb c = t.pixel(x, y);
                    wrong += one.Coverage->Get(x / k, y / k) == White
                                 ? qAlpha(c) != 255 || Rgb(qRed(c), qGreen(c), qBlue(c)) != one.Pixels.Get(x / k, y / k)
                                 : qAlpha(c) != 0;
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(qAlpha(t.pixel(0, 0)), 0);  // the margin is clear: the file manager's background shows
        }
        {
            SCOPED_TRACE("far.tr1 at " + std::to_string(size));
            ASSERT_EQ(Render({"--thumbnail", std::to_string(size), P("far.tr1"), P("t.png")}).code, ExitCode::Success);
            const ExportPicture one = onePicture("far.tr1", {true, true, 2, 1, {}});
            // Division rounded up. With a longer side of 900 and a size of 256, (900 + 255) / 256
            // gives 4, and 900 / 4 = 225 fits, while a divisor of 3 would leave 300.
            const int d = (std::max(one.Pixels.Width(), one.Pixels.Height()) + size - 1) / size;
            ASSERT_GE(d, 2);
            const QImage t = decoded(P("t.png"));
            // The sides round up as well, so a last block that is not full still gets a pixel: 901
            // pixels divided by 4 give 226.
            ASSERT_EQ(t.size(), QSize((one.Pixels.Width() + d - 1) / d, (one.Pixels.Height() + d - 1) / d));
            ASSERT_LE(std::max(t.width(), t.height()), size);
            // Every pixel is a colour, or the clear, that its block of 1x pixels has: nothing is blended.
            int made = 0, opaque = 0;
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x) {
                    const QRgb c = t.pixel(x, y);
                    bool found = false;
                    for (int sy = y * d; sy < (y + 1) * d && !found; ++sy)
                        for (int sx = x * d; sx < (x + 1) * d && !found; ++sx) {
                            // Blocks at the right and lower edge can reach past the picture, and
                            // those positions have no pixel to compare with.
                            if (!one.Pixels.Contains(sx, sy)) continue;
                            const bool covered = one.Coverage->Get(sx, sy) == White;
                            found = covered ? qAlpha(c) == 255 &&
                                                  Rgb(qRed(c), qGreen(c), qBlue(c)) == one.Pixels.Get(sx, sy)
                                            : qAlpha(c) == 0;
                        }
                    made += !found;
                    opaque += qAlpha(c) == 255;
                }
            EXPECT_EQ(made, 0);
            // A clear pixel passes the search above wherever its block has one clear pixel, so a
            // thumbnail with nothing drawn could pass as well. This count rules that out.
            EXPECT_GT(opaque, 0);
        }
        {
            SCOPED_TRACE("empty.tr1 at " + std::to_string(size));
            // The empty floor's view: 240 x 160, shrunk by 2 for 128, as it is for 256, doubled for 512.
            ASSERT_EQ(Render({"--thumbnail", std::to_string(size), P("empty.tr1"), P("t.png")}).code,
                      ExitCode::Success);
            const QImage t = decoded(P("t.png"));
            const Surface view = WindowView("# Trevalo version 1.0.1\r\n");
            // The factor as a fraction: 1/2 for 128, 1/1 for 256 and 2/1 for 512, which gives 120
            // x 80, 240 x 160 and 480 x 320.
            const int num = size == 128 ? 1 : size / 256, den = size == 128 ? 2 : 1;
            ASSERT_EQ(t.size(), QSize(240 * num / den, 160 * num / den));
            // When shrunk, a pixel stands for a block of 2 x 2, so there is no single source pixel
            // to compare it with. Just the size is checked then.
            if (den == 1) {
                int wrong = 0;
                for (int y = 0; y < t.height(); ++y)
                    for (int x = 0; x < t.width(); ++x) {
                        const QRgb c = t.pixel(x, y);
                        wrong += qAlpha(c) != 255 || Rgb(qRed(c), qGreen(c), qBlue(c)) != view.Get(x / num, y / num);
                    }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
    // Rejected beside any other option, and outside 1..4096.
    EXPECT_EQ(Render({"--thumbnail", "128", "--whole", P("cube.tr1"), P("t.png")}).code, ExitCode::Usage);
    // 0 and 4097 are the nearest values outside the range, so a limit that is off by one shows up.
    EXPECT_EQ(Render({"--thumbnail", "0", P("cube.tr1"), P("t.png")}).code, ExitCode::Usage);
    EXPECT_EQ(Render({"--thumbnail", "4097", P("cube.tr1"), P("t.png")}).code, ExitCode::Usage);
}

}  // namespace
}  // namespace trevalo

namespace trevalo {
namespace {

// A scene in colours of its own, and palette files that recolour it number by number.
TEST_F(RenderCommand, TheScenesOwnColoursAndPaletteFiles)
{
    const std::string teal = "# Trevalo version 1.0.1\r\n# Size=2\r\n0,0,1,0,0,1,1,1,3\r\n"
                             "# Palette=7\r\n# Color=ee4040\r\n# Color=f8ad17\r\n# Color=4069ee\r\n# Color=34a834\r\n"
                             "# Color=eeeeee\r\n# Color=262626\r\n# Color=008080\r\n# CellColor=0,0,1,6\r\n";
    std::ofstream(dir / "teal.tr1", std::ios::binary) << teal;
    ASSERT_EQ(Render({P("teal.tr1"), P("teal.bmp")}).code, ExitCode::Success);
    const std::vector<std::uint8_t> expected = EncodeBmp(WindowView(teal));
    EXPECT_EQ(Slurp(dir / "teal.bmp"), std::string(expected.begin(), expected.end()));
    // The ghost may be in any colour of the scene, and in none it lacks.
    EXPECT_EQ(Render({"--hover", "2,2", "--color", "6", P("teal.tr1"), P("ghost.png")}).code, ExitCode::Success);
    EXPECT_EQ(Render({"--hover", "2,2", "--color", "7", P("teal.tr1"), P("none.png")}).code, ExitCode::Usage);

    // Colours 0 and 1 from a file; the rest keep theirs, with a warning.
    std::ofstream(dir / "two.hex") << "#000000\n#ffffff\n";
    const Outcome two = Render({"--palette", P("two.hex"), P("teal.tr1"), P("two.tr1")});
    ASSERT_EQ(two.code, ExitCode::Success);
    EXPECT_NE(two.err.find("colours 2 to 6 keep theirs"), std::string::npos) << two.err;
    auto cells = CellGrid::Create();
    ASSERT_TRUE(ReadSceneText(Slurp(dir / "two.tr1"), *cells).Valid);
    ASSERT_EQ(cells->Colors().Size(), 7);
    EXPECT_EQ(cells->Colors()[0], 0x000000u);
    EXPECT_EQ(cells->Colors()[1], 0xFFFFFFu);
    EXPECT_EQ(cells->Colors()[6], 0x808000u);
    EXPECT_EQ(cells->At(0, 0, 1).ColorIndex, 6);
    // And for a picture: the same as drawing the recoloured scene.
    ASSERT_EQ(Render({"--palette", P("two.hex"), P("teal.tr1"), P("two.bmp")}).code, ExitCode::Success);
    const std::vector<std::uint8_t> recoloured = EncodeBmp(WindowView(Slurp(dir / "two.tr1")));
    EXPECT_EQ(Slurp(dir / "two.bmp"), std::string(recoloured.begin(), recoloured.end()));

    // A bad palette file names its line, is an invalid input, and writes nothing.
    std::ofstream(dir / "bad.gpl") << "GIMP Palette\n1 2 3\n1 2\n";
    const Outcome bad = Render({"--palette", P("bad.gpl"), P("teal.tr1"), P("never.tr1")});
    EXPECT_EQ(bad.code, ExitCode::InvalidScene);
    EXPECT_NE(bad.err.find("line 3"), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(dir / "never.tr1"));
    EXPECT_EQ(Render({"--palette", P("missing.gpl"), P("teal.tr1"), P("never.png")}).code, ExitCode::FileError);
    // A scene OUTPUT takes no drawing option.
    EXPECT_EQ(Render({"--scale", "2", P("teal.tr1"), P("never.tr1")}).code, ExitCode::Usage);
}

}  // namespace
}  // namespace trevalo
