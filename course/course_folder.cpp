#include "course/course_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "course/picture_catalogue.h"
#include "frame/progress_record.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace course {
namespace {

constexpr char kLauncherName[] = "ﾎﾟｺﾄﾐﾙ1.exe";

// The launcher stand-in only notes each start in launcher.log beside it.
constexpr char kLauncherScript[] =
    "#!/bin/sh\n"
    "# Stands in for the course launcher, which a lesson program starts when\n"
    "# the pupil leaves a unit.  It only notes each start in launcher.log.\n"
    "echo \"started $(date '+%Y-%m-%d %H:%M:%S')\" >> \"$(dirname \"$0\")/launcher.log\"\n";

fs::path drive_c(const CourseFolder& course) { return course.root / "drive_c"; }
fs::path base_folder(const CourseFolder& course) { return drive_c(course) / "SANSU"; }
// Host file names are UTF-8, byte for byte.
fs::path host_name(std::string_view utf8) { return fs::path(std::string(utf8)); }

// What the layout makes gets the modes a class needs, whatever the umask it
// runs under: every pupil may read and search what it makes, and run the
// launcher.  What it finds already there keeps its owner, group and mode.
constexpr mode_t kMadeFolder = 0755, kMadeFile = 0644, kMadeProgram = 0755;

[[noreturn]] void cannot(const std::string& what, const fs::path& path) {
    throw std::runtime_error("cannot " + what + " " + path.string() + ": " + std::strerror(errno));
}

// Makes the folder, and any missing above it.
void make_folder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return;
    if (folder.has_relative_path()) make_folder(folder.parent_path());
    if (::mkdir(folder.c_str(), kMadeFolder) == 0) {
        if (::chmod(folder.c_str(), kMadeFolder) != 0) cannot("open to the class", folder);
    } else if (errno != EEXIST || !fs::is_directory(folder, error)) {
        cannot("create the folder", folder);
    }
}

// A new file of `mode`; -1 (errno EEXIST) where something is there already.
int new_file(const fs::path& file, mode_t mode) {
    const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out >= 0 && ::fchmod(out, mode) != 0) cannot("open to the class", file);
    return out;
}

// Writes `bytes` through `out`, opened for `file` (-1: it could not be), and closes it.
void write_whole(int out, std::string_view bytes, const fs::path& file) {
    if (out < 0) cannot("write", file);
    while (!bytes.empty()) {
        const ssize_t count = ::write(out, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            ::close(out);
            cannot("write", file);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (::close(out) != 0) cannot("write", file);
}

// Writes one of the course's own files whole: into the file already there
// (never through a link), else into a new one of `mode`.
void put_file(const fs::path& file, std::string_view bytes, mode_t mode = kMadeFile) {
    int out = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (out < 0 && errno == ENOENT) out = new_file(file, mode);
    write_whole(out, bytes, file);
}

std::string contents_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void copy_picture(const CourseFolder& course, std::string_view name, const fs::path& folder) {
    const fs::path from = course.pictures / host_name(name);
    if (!fs::is_regular_file(from))
        throw std::runtime_error("the picture " + from.string() +
                                 " is missing; build the target course_pictures first");
    put_file(folder / host_name(name), contents_of(from));
}

// Copies the unit's built sounds, if it has any, over those in its folder.
void copy_sounds(const CourseFolder& course, const frame::Unit& unit, const fs::path& folder) {
    const fs::path from = course.sounds / host_name(unit.name);
    if (!fs::is_directory(from)) return;
    for (const fs::directory_entry& sound : fs::directory_iterator(from))
        if (sound.is_regular_file() && sound.path().extension() == ".WAV")
            put_file(folder / sound.path().filename(), contents_of(sound.path()));
}

// A unit folder is one name of one to four characters, so that a program
// started in it finds the base folder two levels up.
void check_folder_name(const frame::Unit& unit) {
    const std::string_view folder = unit.folder;
    const auto characters = std::count_if(folder.begin(), folder.end(),
                                          [](char c) { return (c & 0xC0) != 0x80; });
    const bool plain = folder.find_first_of("\\/:*?\"<>| .") == std::string_view::npos;
    if (characters < 1 || characters > 4 || !plain)
        throw std::runtime_error("the unit " + std::string(unit.name) + " has the folder name \"" +
                                 std::string(folder) +
                                 "\"; a unit folder needs a plain name of one to four characters");
}

void check_unique_folders(std::span<const frame::Unit* const> units) {
    std::set<std::string_view> seen;
    for (const frame::Unit* unit : units)
        if (!seen.insert(unit->folder).second)
            throw std::runtime_error("two units share the folder " + std::string(unit->folder) +
                                     ", and so would share one progress record");
}

void lay_out_base(const CourseFolder& course) {
    const fs::path data = base_folder(course) / "da";
    make_folder(data);
    for (const PictureFile& picture : kPictureFiles)
        if (picture.folder == Folder::Data) copy_picture(course, picture.name, data);
    put_file(base_folder(course) / host_name(kLauncherName), kLauncherScript, kMadeProgram);
    make_folder(drive_c(course) / "DI1");
}

std::string fresh_record(const frame::RecordLayout& layout) {
    frame::PassFlags flags;
    for (int count : layout.flag_counts) flags.emplace_back(static_cast<std::size_t>(count), 0);
    return frame::progress_text(layout, flags);
}

// A fresh record where there is none, or where the record is empty (a disk
// that filled up, a person who emptied it): written into the empty one, it
// keeps that one's owner, group and mode.  A record with anything in it holds
// a pupil's passes, and anything else there (a link, a folder) is left alone.
void lay_out_record(const fs::path& record, std::string_view fresh) {
    int out = new_file(record, kMadeFile);
    if (out < 0 && errno == EEXIST) {
        out = ::open(record.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (out < 0) return;
        struct stat found {};
        if (::fstat(out, &found) != 0 || !S_ISREG(found.st_mode) || found.st_size != 0) {
            ::close(out);
            return;
        }
    }
    write_whole(out, fresh, record);
}

void lay_out_unit(const CourseFolder& course, const frame::Unit& unit) {
    const fs::path folder = unit_folder(course, unit);
    make_folder(folder);
    put_file(folder / "NO.BAS", platform::to_cp932("\"" + record_name(unit) + "\"") + "\r\n");
    for (std::string_view picture : unit.folder_pictures) copy_picture(course, picture, folder);
    copy_sounds(course, unit, folder);
    lay_out_record(record_file(course, unit), fresh_record(unit.record_layout()));
}

void write_unit_list(const CourseFolder& course, std::span<const frame::Unit* const> units) {
    std::string list;
    for (const frame::Unit* unit : units)
        list += std::string(unit->name) + "\t" + unit_folder(course, *unit).string() + "\n";
    put_file(course.root / "units.txt", list);
}

}  // namespace

fs::path unit_folder(const CourseFolder& course, const frame::Unit& unit) {
    return base_folder(course) / "ROKU1" / host_name(unit.folder);
}

fs::path record_file(const CourseFolder& course, const frame::Unit& unit) {
    return drive_c(course) / "DI1" / host_name(std::string(unit.folder) + ".DAT");
}

std::string record_name(const frame::Unit& unit) {
    return "\\" + std::string(unit.folder) + ".DAT";
}

void lay_out(const CourseFolder& course, std::span<const frame::Unit* const> units) {
    for (const frame::Unit* unit : units) check_folder_name(*unit);
    check_unique_folders(units);
    lay_out_base(course);
    for (const frame::Unit* unit : units) lay_out_unit(course, *unit);
    write_unit_list(course, units);
}

}  // namespace course
