/*
 * Turns a command line into one picture or scene file, or a report on a scene. Parse fills an
 * Options from the arguments and throws UsageError at the first fault; RunRenderCommand catches
 * that, reads the scene and then the palette, and loads both into a Studio. From there control
 * takes one of four ways out: scene text, thumbnail, export or view picture. ExportOptionsGiven
 * separates the last two, and Parse uses the same test to refuse options that only the view can
 * draw. The picture branches leave their failure in one string, where empty means success, and the
 * end of RunRenderCommand turns it into an exit code.
 */
#include "cli/render_command.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "files/atomic_file.h"
#include "files/in_place_file.h"
#include "files/palette_file.h"
#include "files/picture_format.h"
#include "files/scene_file.h"
#include "files/whole_file.h"
#include "render/floor.h"
#include "scene/projection.h"
#include "studio/studio.h"

namespace trevalo {

namespace {

// The placeable kinds as a list in words: "1, 2, 21, 22 or 30".
std::string PlaceableList(const char* lastJoin)
{
    // The separator goes before an item, so the first gets none and the last gets lastJoin, which
    // must bring its own spaces. A list of one item never uses lastJoin.
    std::string list;
    for (std::size_t i = 0; i < BlockKind::Placeable.size(); ++i)
        list += (i == 0                                 ? ""
                 : i + 1 == BlockKind::Placeable.size() ? lastJoin
                                                        : ", ") +
                std::to_string(BlockKind::Placeable[i]);
    return list;
}

// Built during start-up, before main runs, so the functions called in it must not rely on objects
// that another source file sets up at run time.
const std::string Usage =
    std::string() +
    "Usage: trevalo-render [options] [--] SCENE OUTPUT\n"
    "Draws a scene file (\"-\" for standard input) as the view shows it, into OUTPUT (.png or .bmp);\n"
    "or, for an OUTPUT ending in .tr1, writes the scene (with --palette, in those colours).\n"
    "\n"
    "  --palette P   the scene's colours, number by number, from a palette file (.gpl, .hex, .pal or\n"
    "                .png); a colour number past the file's keeps its colour\n"
    "  --floor N     background scheme 0..7 (default 1, the floor shown at start-up)\n"
    "  --hover X,Y   show the cell highlight and the block to be placed over floor cell X,Y\n"
    "  --level Z     level of that block, 1..12 (default 1, or N of --top or --faint)\n"
    "  --kind K      its kind: " +
    PlaceableList(" or ") +
    " (default 1)\n"
    "  --color C     its colour's number in the scene, 0..255 (default 0)\n"
    "  --top N       leave out the levels above N, 1..12, as the view hides them at level N\n"
    "  --faint N     draw the levels above N, 1..12, faint, as the view does at level N (the view\n"
    "                only)\n"
    "  --whole       the whole scene on its 948 x 614 canvas instead of the view\n"
    "  --region X,Y,W,H  that rectangle of the whole scene's canvas instead of the view (the first\n"
    "                view is " +
    [] {
        // Taken from the same camera whose size Parse checks, so the help text follows a change of
        // the default view.
        const Rect first = SceneView::DefaultCamera();
        return std::to_string(first.X) + "," + std::to_string(first.Y) + "," + std::to_string(first.W) + "," +
               std::to_string(first.H);
    }() +
    "); it may reach past the canvas, which is white there; inside it, it is drawn as\n"
    "                the view looking there, at that size\n"
    "  --transparent only the blocks are opaque (OUTPUT must be .png)\n"
    "  --crop[=M]    crop to the blocks with a margin of M pixels, 0..64 (default 0)\n"
    "  --scale N     enlarge every pixel to an N x N square, 1..16 (default 1)\n"
    "  --size S      the largest whole enlargement that fits in S x S pixels (at least 1)\n"
    "  --thumbnail S a file manager's thumbnail of at most S x S pixels, 1..4096: the whole scene\n"
    "                cropped to its blocks (the view when there are none), enlarged by the largest\n"
    "                whole factor that fits or shrunk by the smallest; written into OUTPUT in place,\n"
    "                for a thumbnail service that reads back the file it named; no other option\n"
    "  --check       only read the scene and report\n"
    "  --help        show this text\n"
    "  --version     show the version\n"
    "  --            the end of the options: SCENE and OUTPUT follow, whatever they begin with\n";

// An optional member tells "not given" from a value that equals the default; the checks between
// options in Parse depend on that difference.
struct Options {
    int Floor = 1;
    std::optional<std::pair<int, int>> Hover;
    // When empty, the placed block takes the level of --top, then of --faint, then 1.
    std::optional<int> Level;
    std::optional<int> Top;
    std::optional<int> Faint;
    int Kind = 1;
    int Color = 0;
    int Scale = 1;
    // Wins over Scale when both are given, see ScaleOf.
    std::optional<int> Size;
    std::optional<int> Thumbnail;
    bool Whole = false;
    std::optional<Rect> Region;
    bool Transparent = false;
    // Zero is a real margin: --crop alone stores 0, and only an empty value means no cropping.
    std::optional<int> Crop;  // the margin
    bool Check = false;
    std::string Palette;    // a palette file, when given
    bool SceneOut = false;  // OUTPUT is a scene file
    std::string Scene;
    std::string Output;
    // Stays null with --check and for a scene OUTPUT; RunRenderCommand returns before using it in
    // both cases.
    const PictureFormat* Format = nullptr;  // by OUTPUT's suffix
};

// Not derived from std::exception, so a handler has to name this type to catch it.
struct UsageError {
    std::string Message;
};

// Reads a whole number within lo..hi, both included, or throws a UsageError that names the option.
int Number(const std::string& option, const std::string& text, int lo, int hi)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars skips no spaces and takes no plus sign. "12x" stops before the end of the text,
    // an empty text sets an error, and so does a number too large for int, so each of them is
    // refused like one outside the range.
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        throw UsageError{option + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)};
    return value;
}

// The whole enlargement asked for of a picture of w × h at 1×: --scale, or the largest that fits --size
// (1 when even 1× does not).
int ScaleOf(const Options& o, int w, int h)
{
    // Both sides must be at least 1, since they are divisors. With --size 2000 a 948 x 614 picture
    // gives 2000 / 948 = 2 and 2000 / 614 = 3, so it is enlarged 2 times. With --size 500 both
    // quotients are 0 and the result is raised to 1, which leaves the picture larger than asked.
    return o.Size ? std::max(1, std::min(*o.Size / w, *o.Size / h)) : o.Scale;
}

// Whether a region is one the window's view shows when it looks there, at some size of the window:
// inside the whole scene's canvas. Such a region is drawn as the view is, highlight and ghost and all.
bool RegionOfTheView(const Rect& r)
{
    // A region that ends exactly at the canvas edge still counts. One of 900,0,100,100 does not,
    // because it reaches past the width of 948.
    return r.W > 0 && r.H > 0 && r.X >= 0 && r.Y >= 0 && r.Right() <= CanvasWidth && r.Bottom() <= CanvasHeight;
}

// Whether the options ask for more than the view as the window shows it.
bool ExportOptionsGiven(const Options& o)
{
    // Crop is tested for being present, not for its value, so a margin of 0 counts. A region
    // inside the canvas does not count and is drawn by the view branch of RunRenderCommand, which
    // is why --hover and --faint may go with it.
    return o.Whole || o.Transparent || o.Crop || (o.Region && !RegionOfTheView(*o.Region));
}

// The message for a picture larger than any write makes, or nothing.
std::optional<std::string> TooLarge(long long width, long long height)
{
    // Parse asks this when the size follows from the options alone, and RunRenderCommand asks it
    // again once ExportSize has measured the blocks.
    if (Studio::FitsPictureLimit(width, height)) return std::nullopt;
    return "the picture would be " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; it may be at most " + std::to_string(Studio::MaxPictureSide) + " on a side and " +
           std::to_string(Studio::MaxPictureBytes >> 20) + " MiB of pixels";
}

Options Parse(const std::vector<std::string>& args)
{
    // Works in two passes: the loop reads each argument and checks its own range, then the code
    // after it checks how the options go together. An option given twice keeps its last value.
    Options o;
    std::vector<std::string> positional;
    // Counts occurrences, not different options, so --palette given twice for a scene OUTPUT is
    // already one too many.
    int options = 0;
    bool onlyNames = false;  // after "--", which ends the options: a file may be called "-x.tr1"
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Refers into args, which does not change, so it still names the option after value() has
        // moved i on, and error messages can use it.
        const std::string& a = args[i];
        if (onlyNames) {
            positional.push_back(a);
            continue;
        }
        // Only the first "--" is dropped; a second one is taken as a file name.
        if (a == "--") {
            onlyNames = true;
            continue;
        }
        // A lone "-" is not an option: it falls through to the names and stands for standard
        // input.
        if (a.size() > 1 && a[0] == '-') ++options;
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it again. This is what lets "--region -5,0,100,80" begin with a minus sign.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
            return args[++i];
        };
        // The value is read inside the matching branch, so an option without one, such as --whole,
        // consumes nothing. The form --crop=M carries its margin in the same argument: "--crop=8"
        // passes "8", the text after the seventh character, to Number.
        if (a == "--floor") o.Floor = Number(a, value(), 0, FloorSchemeCount - 1);
        else if (a == "--level") o.Level = Number(a, value(), LowestLevel, HighestLevel);
        else if (a == "--top") o.Top = Number(a, value(), LowestLevel, HighestLevel);
        else if (a == "--faint") o.Faint = Number(a, value(), LowestLevel, HighestLevel);
        else if (a == "--color") o.Color = Number(a, value(), 0, MaxPaletteColors - 1);
        else if (a == "--palette") o.Palette = value();
        else if (a == "--scale") o.Scale = Number(a, value(), 1, 16);
        else if (a == "--size") o.Size = Number(a, value(), 1, 1 << 16);
        else if (a == "--thumbnail") o.Thumbnail = Number(a, value(), 1, 4096);
        else if (a == "--check") o.Check = true;
        else if (a == "--whole") o.Whole = true;
        else if (a == "--transparent") o.Transparent = true;
        else if (a == "--crop") o.Crop = 0;
        else if (a.rfind("--crop=", 0) == 0) o.Crop = Number("--crop", a.substr(7), 0, MaxCropMargin);
        else if (a == "--kind") {
            // The range alone would let through numbers that lie between two kinds, hence the
            // second test.
            o.Kind = Number(a, value(), BlockKind::Cube, BlockKind::FaceLeft);
            if (!BlockKind::IsPlaceable(o.Kind)) throw UsageError{"--kind is one of " + PlaceableList(" and ")};
        } else if (a == "--region") {
            const std::string& v = value();
            std::vector<int> n;
            std::size_t from = 0;
            for (int k = 0; k < 4; ++k) {
                // The first three numbers end at a comma and the fourth takes the rest.
                // "10,20,300,200" is cut at positions 2, 5 and 9, and its last piece runs from 10
                // to the end. A fifth number would leave a comma in that last piece, which Number
                // refuses.
                const std::size_t comma = k < 3 ? v.find(',', from) : v.size();
                if (comma == std::string::npos) throw UsageError{"--region needs X,Y,W,H"};
                // The corner may be negative, but width and height start at 1, which ScaleOf needs
                // for its divisions.
                const int lo = k < 2 ? -Studio::MaxPictureSide : 1;
                n.push_back(Number(a, v.substr(from, comma - from), lo, int(Studio::MaxPictureSide)));
                from = comma + 1;
            }
            o.Region = Rect{n[0], n[1], n[2], n[3]};
        } else if (a == "--hover") {
            const std::string& v = value();
            const std::size_t comma = v.find(',');
            if (comma == std::string::npos) throw UsageError{"--hover needs X,Y"};
            // A third number stays in the second piece: "3,4,5" gives "4,5", which Number refuses.
            o.Hover = std::pair{Number(a, v.substr(0, comma), WorkMinXY, WorkMaxXY),
                                Number(a, v.substr(comma + 1), WorkMinXY, WorkMaxXY)};
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            throw UsageError{"unknown option " + a};
        } else {
            positional.push_back(a);
        }
    }
    if (o.Thumbnail && options > 1) throw UsageError{"--thumbnail takes no other option"};
    // With --check a second name is an error rather than an ignored OUTPUT.
    const std::size_t wanted = o.Check ? 1 : 2;
    if (positional.size() != wanted)
        throw UsageError{o.Check ? "--check needs one SCENE" : "needs a SCENE and an OUTPUT"};
    o.Scene = positional[0];
    if (!o.Check) {
        o.Output = positional[1];
        // The suffix matches in either case, as in "A.TR1", and needs at least one character
        // before it.
        o.SceneOut = o.Output.size() > 4 && std::equal(o.Output.end() - 4, o.Output.end(), ".tr1",
                                                       [](char a, char b) { return std::tolower(a) == b; });
        if (o.SceneOut) {
            // --palette is the one option that means something for a scene, so the count may be 1
            // when it was given and must be 0 otherwise. The checks further down can be skipped,
            // since no option they look at is present.
            if (options > (o.Palette.empty() ? 0 : 1))
                throw UsageError{"a scene OUTPUT (.tr1) takes no option but --palette"};
            return o;
        }
        o.Format = PictureFormatOfName(o.Output);
        if (!o.Format) throw UsageError{"OUTPUT must end in .png or .bmp, or .tr1 for a scene"};
        if (o.Transparent && !o.Format->KeepsTransparency)
            throw UsageError{"--transparent needs an OUTPUT whose format has transparency (.png)"};
        // The size of a cropped picture or a thumbnail is known once the scene is read.
        if (!o.Crop && !o.Thumbnail) {
            // The whole canvas, the region, or the view as trevalo-render's session starts with it.
            const Rect drawn =
                o.Whole ? Rect{0, 0, CanvasWidth, CanvasHeight} : o.Region.value_or(SceneView::DefaultCamera());
            const int w = drawn.W, h = drawn.H;
            // The scale is a long long so that the products below are computed in the wide type.
            // --whole --scale 16, for example, asks about 948 * 16 = 15168 by 614 * 16 = 9824.
            const long long scale = ScaleOf(o, w, h);
            if (const std::optional<std::string> message = TooLarge(w * scale, h * scale)) throw UsageError{*message};
        }
    }
    if (o.Whole && o.Hover) throw UsageError{"--whole shows no cell highlight: leave out --hover"};
    if (o.Whole && o.Region) throw UsageError{"--whole and --region each name what is drawn: give one of them"};
    if (o.Hover && ExportOptionsGiven(o))
        throw UsageError{"--hover is drawn only in the view, or a region inside the canvas"};
    if (o.Top && o.Faint) throw UsageError{"--top hides the levels above, --faint shows them faint: give one of them"};
    if (o.Faint && ExportOptionsGiven(o))
        throw UsageError{"--faint is drawn only in the view, or a region inside the canvas"};
    // The view hides the levels above the one its block is placed at, or shows them faint.
    const std::optional<int> cut = o.Top ? o.Top : o.Faint;
    // --hover --top 5 --level 3 is refused, while --level 5 beside --top 5 passes. Without --hover
    // no block is placed, so --level is not compared.
    if (o.Hover && cut && o.Level && *o.Level != *cut)
        throw UsageError{std::string(o.Top ? "--top" : "--faint") +
                         " and --level name the same level of the view: give one of them, or both alike"};
    return o;
}

// Fills error only when it returns nothing. A file that is really called "-" has to be given with
// a path, such as "./-", because "--" does not change the meaning here.
std::optional<std::string> ReadScene(const std::string& path, std::istream& in, std::string& error)
{
    std::string reason;
    std::optional<std::string> text = path == "-" ? ReadWholeStream(in, reason) : ReadWholeFile(path, reason);
    if (!text) error = "cannot read " + (path == "-" ? std::string("standard input") : path) + ": " + reason;
    return text;
}

std::string SceneName(const Options& o) { return o.Scene == "-" ? "standard input" : o.Scene; }

// The picture encoded into a file writer as it is made, a piece at a time: the enlarged picture is never
// held whole, nor its file. False when a write failed or the encoder ran out of memory.
template <class FileWriter>
bool EncodeInto(const Studio::ExportJob& job, FileWriter& file)
{
    // The piece is passed on as a view of the same bytes, not copied, so the writer has to be done
    // with it when its Write returns. Its result goes back to the encoder as the callback's
    // answer.
    return job.Write({[&](std::span<const std::uint8_t> piece) {
                          return file.Write(
                              std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
                      },
                      {}});
}

std::string PaletteFaultText(const PaletteFileResult& r)
{
    // Line has two meanings: the number of the faulty line for BadLine, but the count of colours
    // for TooMany. The return after the switch covers a value outside the listed ones.
    switch (r.Fault) {
    case PaletteFileFault::None: return {};
    case PaletteFileFault::NotTheFormat: return "not a palette file of the kind its name says";
    case PaletteFileFault::BadLine: return "line " + std::to_string(r.Line) + " is not a colour";
    case PaletteFileFault::NoColors: return "no colours";
    case PaletteFileFault::TooMany:
        return std::to_string(r.Line) + " colours, more than a scene's " + std::to_string(MaxPaletteColors);
    }
    return {};
}

int Invalid(const Options& o, const SceneReadResult& result, std::ostream& err)
{
    // Returning the exit code as well lets --check and the drawing path report a bad scene alike
    // in one statement.
    err << "Invalid file\n" << SceneName(o) << ": line " << result.BadLine << "\n";
    return ExitCode::InvalidScene;
}

}  // namespace

std::optional<std::string> RenderArgumentsError(const std::vector<std::string>& args)
{
    // Parses and drops the options. Faults that depend on the scene's content, such as a colour
    // number it lacks or a crop without blocks, come up only in RunRenderCommand.
    try {
        Parse(args);
        return std::nullopt;
    } catch (const UsageError& e) {
        return e.Message;
    }
}

int RunRenderCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Options come before "--"; what follows it are names, whatever they look like.
    const auto optionsEnd = std::find(args.begin(), args.end(), "--");
    // Looked for before Parse, which knows neither --help nor --version, so help is shown even
    // when other arguments are wrong. It goes to out with Success, whereas the usage text after a
    // fault goes to err.
    if (std::find(args.begin(), optionsEnd, "--help") != optionsEnd) {
        out << Usage;
        return ExitCode::Success;
    }
    if (std::find(args.begin(), optionsEnd, "--version") != optionsEnd) {
        out << "trevalo-render " << TREVALO_VERSION << "\n";
        return ExitCode::Success;
    }
    Options o;
    try {
        o = Parse(args);
    } catch (const UsageError& e) {
        err << "trevalo-render: " << e.Message << "\n" << Usage;
        return ExitCode::Usage;
    }

    std::string error;
    // The scene is held whole in memory before anything is written, so OUTPUT may name the same
    // file as SCENE.
    const std::optional<std::string> text = ReadScene(o.Scene, in, error);
    if (!text) {
        err << "trevalo-render: " << error << "\n";
        return ExitCode::FileError;
    }

    // The palette file first: a bad one writes nothing.
    std::optional<PaletteFileResult> palette;
    if (!o.Palette.empty()) {
        std::string reason;
        const std::optional<std::string> bytes = ReadWholeFile(o.Palette, reason);
        if (!bytes) {
            err << "trevalo-render: cannot read " << o.Palette << ": " << reason << "\n";
            return ExitCode::FileError;
        }
        palette = ReadPaletteFile(*bytes, PaletteFormatOf(o.Palette));
        if (!palette->Ok()) {
            err << "Invalid palette\n" << o.Palette << ": " << PaletteFaultText(*palette) << "\n";
            // A palette with bad content shares the exit code of a bad scene; one that cannot be
            // read gives FileError above.
            return ExitCode::InvalidScene;
        }
    }

    if (o.Check) {
        // Needs only a grid to read into, no Studio. A palette given along with --check has
        // already been read and judged by now.
        const std::unique_ptr<CellGrid> cells = CellGrid::Create();
        const SceneReadResult result = ReadSceneText(*text, *cells);
        if (!result.Valid) return Invalid(o, result, err);
        out << SceneName(o) << ": " << result.CellLines << " cells\n";
        return ExitCode::Success;
    }

    // The window's start-up (which shows scheme 1), the chosen floor, the scene; nobody undoes anything.
    auto studio = std::make_unique<Studio>();
    studio->SetHistoryCapBytes(0);
    studio->StartUp();
    if (o.Floor != 1) studio->ShowFloorScheme(o.Floor);
    const SceneReadResult result = studio->Load(*text);
    if (!result.Valid) return Invalid(o, result, err);
    // Only a warning: the run goes on and can still end with Success.
    if (result.ColorsFault != ColorFault::None)
        err << "trevalo-render: " << SceneName(o) << ": line " << result.ColorsBadLine
            << ": the scene's colours cannot be read; its blocks are drawn in the presets their lines name\n";
    if (palette) {
        // With 4 colours in the file and 6 in the scene the message says that colours 4 to 5 keep
        // theirs, as numbering starts at 0.
        if (static_cast<int>(palette->Faces.size()) < studio->Colors().Size())
            err << "trevalo-render: " << o.Palette << " has " << palette->Faces.size() << " colours, the scene "
                << studio->Colors().Size() << ": colours " << palette->Faces.size() << " to "
                << studio->Colors().Size() - 1 << " keep theirs\n";
        // Has to come before the scene text is written, or a .tr1 OUTPUT would keep the old
        // colours.
        studio->SetColors(studio->Colors().RecoloredBy(palette->Faces));
    }
    if (o.SceneOut) {
        const std::string reason = WriteFileAtomically(o.Output, studio->SceneText());
        if (!reason.empty()) {
            err << "trevalo-render: cannot write " << o.Output << ": " << reason << "\n";
            return ExitCode::FileError;
        }
        return ExitCode::Success;
    }
    // Parse can check only the range 0..255; how many colours there are is known after loading.
    // The test also applies without --hover.
    if (!studio->Colors().Has(o.Color)) {
        err << "trevalo-render: --color " << o.Color << " names no colour of the scene, which has "
            << studio->Colors().Size() << "\n";
        return ExitCode::Usage;
    }
    if (o.Hover) {
        if (o.Kind == BlockKind::FaceLeft) studio->ChooseFaceBlock();
        else studio->ChooseKind(o.Kind);
        studio->ChooseColor(o.Color);
        // The first level given counts, in the order --level, --top, --faint, so --top 7 --hover
        // 2,3 places the block at level 7.
        studio->SetLevel(o.Level.value_or(o.Top.value_or(o.Faint.value_or(1))));
        studio->HoverCell(o.Hover->first, o.Hover->second);
    }

    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (o.Thumbnail) {
        // Into the file named, which stays the same file: a thumbnail service may hold it open and read
        // the picture back through its own descriptor, which a new file renamed over it would not reach.
        const Studio::ExportJob job = studio->PrepareThumbnail(*o.Format, *o.Thumbnail);
        InPlaceFileWriter file;
        reason = file.Open(o.Output);
        if (reason.empty()) {
            const bool written = EncodeInto(job, file);
            // The file is closed even after a failed encoding, and its own reason is reported
            // first. Only when the file has nothing to tell is the failure put down to memory.
            reason = file.Close();
            if (!written && reason.empty()) reason = "out of memory";
        }
    } else if (ExportOptionsGiven(o)) {
        // The export's own path, as the window's export with these options writes it.
        ExportOptions options{o.Whole, o.Transparent, o.Crop, 1, o.Top};
        options.Region = o.Region;
        // Measured while the scale in options is still 1, because ScaleOf needs the size before
        // enlargement to work out --size.
        const std::optional<Rect> size = studio->ExportSize(options);
        if (!size) {
            // The blocks may all lie outside the view: say what is true of the region drawn.
            err << "trevalo-render: nothing to crop: no block is drawn in "
                << (o.Whole    ? "the whole scene"
                    : o.Region ? "the region"
                               : "the view")
                << "\n";
            // Returned before the file is opened, so an existing OUTPUT keeps its content.
            return ExitCode::Usage;
        }
        // A crop of 100 x 60 with --size 512 gives the smaller of 512 / 100 = 5 and 512 / 60 = 8,
        // so a picture of 500 x 300.
        options.Scale = ScaleOf(o, size->W, size->H);
        if (const std::optional<std::string> message =
                TooLarge(1LL * size->W * options.Scale, 1LL * size->H * options.Scale)) {
            err << "trevalo-render: " << *message << "\n";
            return ExitCode::Usage;
        }
        const Studio::ExportJob job = studio->PrepareExport(*o.Format, options);
        AtomicFileWriter file;
        reason = file.Open(o.Output);
        if (reason.empty()) {
            const bool written = EncodeInto(job, file);
            // Commit is called only once the whole picture has been written. After a failure the
            // writer's own error comes first, and an empty one leaves the encoder's lack of memory
            // as the cause.
            reason = written ? file.Commit() : !file.Error().empty() ? file.Error() : "out of memory";
        }
    } else {
        // The view, looking where the region says.
        if (o.Region) studio->ResizeView(o.Region->W, o.Region->H, o.Region->X, o.Region->Y);
        if (o.Top || o.Faint) {
            // The view at level N with the levels above it hidden, or faint.
            studio->SetLevel(o.Top ? *o.Top : *o.Faint);
            studio->SetUpperLevels(o.Top ? UpperLevels::Hidden : UpperLevels::Faint);
        }
        // The view's size is read after ResizeView, so --size is fitted to the region rather than
        // to the first view. The last argument is true only with --hover.
        bytes = studio->Picture(*o.Format, ScaleOf(o, studio->View().Width(), studio->View().Height()),
                                o.Hover.has_value());
        // An empty result means that no picture was made, so nothing is written to OUTPUT.
        reason = bytes.empty()
                     ? "out of memory"
                     : WriteFileAtomically(o.Output,
                                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    // The thumbnail, export and view branches meet here.
    if (!reason.empty()) {
        err << "trevalo-render: cannot write " << o.Output << ": " << reason << "\n";
        return ExitCode::FileError;
    }
    return ExitCode::Success;
}

}  // namespace trevalo
