/*
 * Lays out a course's drive under a temporary root: drive_c with SANSU's data pictures, the unit's
 * folder with its pictures and a NO.BAS naming the record, the record itself, and the program
 * file. The constructor that takes a root only names the paths and owns nothing. The constructor
 * that takes a record makes a fresh root, writes everything and owns it, and only then does the
 * destructor remove the root.
 */
#include "tests/support/course_drive.h"

#include <QImage>
#include <QPainter>

#include <fstream>
#include <iterator>
#include <random>

#include "platform/text.h"

namespace harness {
namespace {

namespace fs = std::filesystem;

// Name, size and fill colour of one data picture written under SANSU/da.
struct PictureFile {
    std::string_view name;
    int width, height;
    QRgb colour;
};

// Plain pictures of the right sizes: the tests look at where pictures go,
// not at what they show.
constexpr PictureFile kDataPictures[] = {
    {"ｻｲｹ.BMP", 600, 90, qRgb(250, 220, 120)},  {"ﾎﾟｺ.BMP", 160, 200, qRgb(120, 160, 250)},
    {"ﾐﾙ.BMP", 160, 200, qRgb(250, 150, 180)},   {"ｽﾄﾗｲﾌﾟ.BMP", 200, 60, qRgb(90, 200, 90)},
    {"ﾎﾟｺ2.BMP", 160, 200, qRgb(60, 100, 250)},  {"ﾐﾙ2.BMP", 160, 200, qRgb(250, 90, 140)},
    {"PF.BMP", 20, 50, qRgb(255, 200, 150)},     {"MF.BMP", 20, 50, qRgb(255, 180, 200)},
    {"mf.BMP", 20, 50, qRgb(255, 180, 200)},     {"pl.BMP", 32, 50, qRgb(200, 230, 255)},
    {"pr.BMP", 32, 50, qRgb(200, 255, 230)},     {"ml.BMP", 32, 50, qRgb(255, 230, 200)},
    {"mr.BMP", 32, 50, qRgb(230, 200, 255)},
};

// Writes a one-colour 32-bit picture as BMP; a failed save is not reported.
void write_picture(const fs::path& file, int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(file.string()), "BMP");
}

// Binary mode, so the bytes land as given, with no line-end translation.
void write_file(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A folder named by a random number under the temp folder; create_directories does not fail when
// it exists already.
fs::path fresh_root() {
    std::random_device random;
    fs::path root = fs::temp_directory_path() / ("course-" + std::to_string(random()));
    fs::create_directories(root);
    return root;
}

}  // namespace

// The record text for these pass flags in the unit's record layout; the constructor writes it with
// every flag clear.
std::string record_with(const frame::Unit& unit, const frame::PassFlags& flags) {
    return frame::progress_text(unit.record_layout(), flags);
}

// Only computes paths: for unit folder X, unit_folder_ is root/drive_c/SANSU/ROKU1/X and record_
// is root/drive_c/DI1/X.DAT. Nothing is created, and owned_ stays false.
CourseDrive::CourseDrive(const frame::Unit& unit, const fs::path& root)
    : owned_(false), root_(root), drive_c_(root_ / "drive_c"), base_folder_(drive_c_ / "SANSU"),
      unit_folder_(base_folder_ / "ROKU1" / std::string(unit.folder)),
      record_(drive_c_ / "DI1" / (std::string(unit.folder) + ".DAT")) {}

// With a null record, it writes a record with every flag clear; otherwise it writes the given
// bytes as they are.
CourseDrive::CourseDrive(const frame::Unit& unit, const std::string* record) : CourseDrive(unit, fresh_root()) {
    owned_ = true;
    fs::create_directories(unit_folder_);
    fs::create_directories(base_folder_ / "da");
    fs::create_directories(record_.parent_path());
    for (const PictureFile& picture : kDataPictures)
        write_picture(base_folder_ / "da" / std::string(picture.name), picture.width,
                      picture.height, picture.colour);
    for (std::string_view name : unit.folder_pictures)
        write_picture(unit_folder_ / std::string(name), 13, 15, qRgb(255, 220, 180));
    // One line in CP932, ended by CR LF: the record's name after a backslash, in quotes, such as
    // "\X.DAT" for folder X.
    write_file(unit_folder_ / "NO.BAS",
               platform::to_cp932("\"\\" + std::string(unit.folder) + ".DAT\"\r\n"));
    frame::PassFlags none;
    // One zeroed flag vector for each count in the layout: counts {3, 2} give {{0,0,0},{0,0}}.
    for (int count : unit.record_layout().flag_counts) none.emplace_back(std::size_t(count), 0);
    write_file(record_, record ? *record : record_with(unit, none));
    // The program's file is a shell script, made runnable by its owner and by everyone else.
    write_file(base_folder_ / "ﾎﾟｺﾄﾐﾙ1.exe", "#!/bin/sh\n");
    fs::permissions(base_folder_ / "ﾎﾟｺﾄﾐﾙ1.exe", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                     fs::perms::others_read | fs::perms::others_exec);
}

CourseDrive::~CourseDrive() {
    std::error_code ignored;
    // A drive over a given root leaves that root as it found it.
    if (!owned_) return;
    // A test may have left the record's folder unreadable to its owner.
    fs::permissions(record_.parent_path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

// The whole record file, byte for byte; an empty string when it cannot be opened.
std::string CourseDrive::record_bytes() const {
    std::ifstream in(record_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace harness
