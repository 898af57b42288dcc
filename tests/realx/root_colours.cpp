// Looks at the screen of a real X server: grabs its root window into a PNG
// and counts, for each area asked, the pixels of one colour in it; or grabs
// one area of it alone.
//
//   root-colours OUT.png [X,Y,W,H=RRGGBB ...]
//   root-colours --area X,Y,W,H OUT.png
//
// prints one count per area, in the order given.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/tool_options.h"

namespace {

constexpr std::string_view kUsage =
    "usage: root-colours OUT.png [X,Y,W,H=RRGGBB ...]\n"
    "       root-colours --area X,Y,W,H OUT.png\n"
    "  grabs the screen of the X server in DISPLAY into OUT.png and prints, one a\n"
    "  line, how many pixels of each area have the colour given; with --area,\n"
    "  grabs that area of the screen alone\n";

struct Area {
    QRect rect;
    QRgb colour;
};

// "X,Y,W,H"; nothing when it is not that.
std::optional<QRect> read_rect(const QString& text) {
    static const QRegularExpression form(R"(^(\d+),(\d+),(\d+),(\d+)$)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(),
                 match.captured(3).toInt(), match.captured(4).toInt());
}

// "X,Y,W,H=RRGGBB"; nothing when it is not that.
std::optional<Area> read_area(const QString& text) {
    static const QRegularExpression colour(R"(^[0-9A-Fa-f]{6}$)");
    const qsizetype equals = text.indexOf('=');
    const std::optional<QRect> rect = read_rect(text.left(equals));
    const QString rgb = text.mid(equals + 1);
    if (equals < 0 || !rect || !colour.match(rgb).hasMatch()) return std::nullopt;
    return Area{*rect, QRgb(rgb.toUInt(nullptr, 16))};
}

bool save(const QImage& screen, const QString& path) {
    if (!screen.isNull() && screen.save(path, "PNG")) return true;
    std::fprintf(stderr, "root-colours: cannot grab the screen into %s\n", qPrintable(path));
    return false;
}

int count(const QImage& screen, const Area& area) {
    int found = 0;
    const QRect inside = area.rect & screen.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((screen.pixel(x, y) & RGB_MASK) == area.colour) ++found;
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto answered = platform::answer_options(argc, argv, kUsage, {"--area"}))
        return *answered;
    if (argc < 2) return platform::refuse_call(kUsage);
    qputenv("QT_QPA_PLATFORM", "xcb");   // the X server named by DISPLAY
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments[1] == "--area") {
        const std::optional<QRect> area = arguments.size() == 4 ? read_rect(arguments[2]) : std::nullopt;
        if (!area) return platform::refuse_call(kUsage);
        const QPixmap grabbed =
            app.primaryScreen()->grabWindow(0, area->x(), area->y(), area->width(), area->height());
        return save(grabbed.toImage(), arguments[3]) ? 0 : 1;
    }
    std::vector<Area> areas;
    for (const QString& argument : arguments.mid(2)) {
        const std::optional<Area> area = read_area(argument);
        if (!area) {
            std::fprintf(stderr, "root-colours: not an area: %s\n", qPrintable(argument));
            return 2;
        }
        areas.push_back(*area);
    }

    const QImage screen = app.primaryScreen()->grabWindow(0).toImage();
    if (!save(screen, arguments[1])) return 1;
    for (const Area& area : areas) std::printf("%d\n", count(screen, area));
    return 0;
}
