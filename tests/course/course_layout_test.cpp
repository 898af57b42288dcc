// The course folder a teacher lays out: the layout tool run into a fresh
// folder, what the lesson programs and the launcher find there, and that a
// second layout keeps the pupil's progress.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "course/course_folder.h"
#include "frame/progress_record.h"
#include "units/course_units.h"

namespace fs = std::filesystem;

namespace {

// What one run of the layout tool gave back: its exit code, or -1 when it did not end normally,
// and everything it wrote to standard error.
struct ToolRun {
    int exit_code;
    std::string errors;
};

// Runs the tool built at COURSE_LAYOUT_TOOL with these arguments; a crash is reported as -1, a
// code none of the tests expect, so a crashed run never passes as 0, 1 or 2.
ToolRun run_layout(const QStringList& arguments) {
    QProcess tool;
    tool.start(COURSE_LAYOUT_TOOL, arguments);
    tool.waitForFinished(60000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            tool.readAllStandardError().toStdString()};
}

// The file's bytes exactly as stored, read in binary mode so the \r\n line ends stay; a file that
// cannot be opened reads as an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Truncates the file, or creates it, and writes exactly these bytes; the tests use it to play a
// pupil's saved progress or a damaged file.
void overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A name that is not in the course is a mistake in the test itself, so it throws instead of
// failing an expectation.
const frame::Unit& unit_named(std::string_view name) {
    for (const frame::Unit* unit : units::course_units())
        if (unit->name == name) return *unit;
    throw std::logic_error("no unit " + std::string(name));
}

// One list of zeros per flag count, each as long as its count: counts {8, 8, 6} give lists of
// eight, eight and six zeros.
frame::PassFlags no_passes(const frame::RecordLayout& layout) {
    frame::PassFlags flags;
    for (int count : layout.flag_counts) flags.emplace_back(count, 0);
    return flags;
}

// Each test lays out into a temporary folder of its own, removed with the fixture; drive_c and
// SANSU under it are where the tool puts the drive and the course base.
class CourseLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        root_ = fs::path(folder_.path().toStdString());
    }
    fs::path drive_c() const { return root_ / "drive_c"; }
    fs::path base() const { return drive_c() / "SANSU"; }

    QTemporaryDir folder_;
    fs::path root_;
};

// Reads units.txt in step with course_units(), so line k must name unit k and its folder; a line
// left over after the last unit fails the test.
TEST_F(CourseLayout, EveryUnitGetsItsFolderRecordNameAndAFreshRecord) {
    const ToolRun run = run_layout({QString::fromStdString(root_.string())});
    ASSERT_EQ(run.exit_code, 0) << run.errors;

    std::istringstream list(contents(root_ / "units.txt"));
    std::string line;
    std::size_t listed = 0;
    for (const frame::Unit* unit : units::course_units()) {
        SCOPED_TRACE(std::string(unit->name));
        ASSERT_TRUE(std::getline(list, line));
        // NO.BAS names the record as a quoted backslash path, the unit's folder plus .DAT, ending
        // in \r\n; read_record_name must give it back without the quotes.
        const fs::path folder = base() / "ROKU1" / std::string(unit->folder);
        EXPECT_EQ(line, std::string(unit->name) + "\t" + folder.string());
        EXPECT_TRUE(fs::is_directory(folder));
        const std::string no_bas = contents(folder / "NO.BAS");
        EXPECT_EQ(no_bas, "\"\\" + std::string(unit->folder) + ".DAT\"\r\n");
        const std::string name = frame::read_record_name(no_bas);
        EXPECT_EQ(name, "\\" + std::string(unit->folder) + ".DAT");
        // The record lies in DI1 on the drive, apart from the unit's folder, and must hold the
        // text of a record with nothing passed.
        const fs::path record = drive_c() / "DI1" / (std::string(unit->folder) + ".DAT");
        const frame::RecordLayout layout = unit->record_layout();
        EXPECT_EQ(contents(record), frame::progress_text(layout, no_passes(layout)));
        for (std::string_view picture : unit->folder_pictures)
            EXPECT_TRUE(fs::is_regular_file(folder / std::string(picture))) << picture;
        ++listed;
    }
    EXPECT_FALSE(std::getline(list, line)) << "a line for no unit: " << line;
    EXPECT_EQ(listed, units::course_units().size());

    // the frame's own unit, byte for byte
    EXPECT_EQ(contents(base() / "ROKU1" / "ES2" / "NO.BAS"), "\"\\ES2.DAT\"\r\n");
    // ES2's fresh record in full: the header 8,8,6 and sixteen zeros on the first line, six zeros
    // on the second.
    EXPECT_EQ(contents(drive_c() / "DI1" / "ES2.DAT"),
              "8,8,6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n");
    // The shared pictures in da must be byte-for-byte copies of those in COURSE_PICTURES_DIR,
    // under the same half-width katakana names.
    for (const char* picture : {"ﾎﾟｺ.BMP", "ﾐﾙ.BMP", "ﾎﾟｺ2.BMP", "ﾐﾙ2.BMP", "ｻｲｹ.BMP",
                                "ｽﾄﾗｲﾌﾟ.BMP", "PF.BMP", "MF.BMP", "mf.BMP", "pl.BMP", "pr.BMP",
                                "ml.BMP", "mr.BMP"})
        EXPECT_EQ(contents(base() / "da" / picture),
                  contents(fs::path(COURSE_PICTURES_DIR) / picture))
            << picture;

    // the narration and the right-answer jingle, as wave files
    for (const char* sound : {"SOUND1.WAV", "SOUND80.WAV"}) {
        // Only the wave marks are checked: more than the 44 bytes of a canonical header, "RIFF" at
        // offset 0 and "WAVE" at offset 8.
        const std::string bytes = contents(base() / "ROKU1" / "ES2" / sound);
        ASSERT_GT(bytes.size(), 44u) << sound;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << sound;
        EXPECT_EQ(bytes.substr(8, 4), "WAVE") << sound;
    }
}

TEST_F(CourseLayout, LayingOutAgainKeepsThePupilsProgressAndMendsTheRest) {
    // The first destination ends in a slash and the second does not; units.txt holds paths and
    // must come out the same, so both must name one folder.
    ASSERT_EQ(run_layout({QString::fromStdString(root_.string() + "/")}).exit_code, 0);
    const fs::path record = drive_c() / "DI1" / "ES2.DAT";
    // A record with some flags set, so that a layout which wrote a fresh record over it would
    // show.
    const std::string progress = "8,8,6,1,1,0,0,0,0,0,0,1,0,0,0,0,0,0,1\r\n0,0,0,0,0,1\r\n";
    overwrite(record, progress);
    fs::remove(base() / "da" / "ﾐﾙ.BMP");
    overwrite(base() / "ROKU1" / "ES2" / "NO.BAS", "\"\\XX.DAT\"\r\n");
    const std::string list = contents(root_ / "units.txt");

    // The second layout must keep the record byte for byte, bring back the removed picture and the
    // altered NO.BAS, and leave the unit list as it was.
    ASSERT_EQ(run_layout({QString::fromStdString(root_.string())}).exit_code, 0);
    EXPECT_EQ(contents(record), progress);
    EXPECT_TRUE(fs::is_regular_file(base() / "da" / "ﾐﾙ.BMP"));
    EXPECT_EQ(contents(base() / "ROKU1" / "ES2" / "NO.BAS"), "\"\\ES2.DAT\"\r\n");
    EXPECT_EQ(contents(root_ / "units.txt"), list);
}

// The mode of what is at `path`, with its setgid bit.
mode_t mode_of(const fs::path& path) {
    // lstat reports a link's own mode, not its target's; the 07777 mask drops the file type and
    // keeps the permission, setuid, setgid and sticky bits; a missing path gives 0.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Laid out under a umask that closes files to the class, what the layout
// makes every pupil may read all the same.  Laid out again, what it finds
// keeps its mode (the records folder and a record the teacher's set-up
// changed, NO.BAS), a record left empty gets fresh bytes in place, and a
// link at a record's name is left alone, leading nowhere as before.
TEST_F(CourseLayout, WhatItMakesIsOpenToTheClassWhateverTheUmaskAndWhatItFindsKeepsItsMode) {
    const fs::path course = root_ / "course", drive = course / "drive_c", records = drive / "DI1";
    const fs::path es2 = drive / "SANSU" / "ROKU1" / "ES2";
    // Under umask 027 a plain create would give folders 0750 and files 0640; expecting 0755 and
    // 0644 shows that the tool sets the modes itself. The old umask is restored at once.
    const mode_t umask_before = ::umask(027);
    const ToolRun first = run_layout({QString::fromStdString(course.string())});
    ::umask(umask_before);
    ASSERT_EQ(first.exit_code, 0) << first.errors;
    for (const fs::path& folder : {course, drive, drive / "SANSU", drive / "SANSU" / "da", es2, records})
        EXPECT_EQ(mode_of(folder), 0755U) << folder;
    for (const fs::path& file : {es2 / "NO.BAS", es2 / "SOUND1.WAV", drive / "SANSU" / "da" / "ﾎﾟｺ.BMP",
                                 records / "ES2.DAT", course / "units.txt"})
        EXPECT_EQ(mode_of(file), 0644U) << file;
    EXPECT_EQ(mode_of(drive / "SANSU" / "ﾎﾟｺﾄﾐﾙ1.exe"), 0755U);

    const std::string progress = "8,8,6,1,1,0,0,0,0,0,0,1,0,0,0,0,0,0,1\r\n0,0,0,0,0,1\r\n";
    // A teacher's set-up: the record shared with a group (0660), the records folder setgid (02770)
    // and NO.BAS private (0600); a second layout under umask 077 must leave all three modes as
    // they are.
    overwrite(records / "ES2.DAT", progress);
    fs::permissions(records / "ES2.DAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                             fs::perms::group_write);
    ASSERT_EQ(::chmod(records.c_str(), 02770), 0);
    fs::permissions(es2 / "NO.BAS", fs::perms::owner_read | fs::perms::owner_write);
    // An emptied ES1.DAT with mode 0660 must be refilled in place, its mode kept; ES3.DAT becomes
    // a link to a path that does not exist.
    const fs::path emptied = records / "ES1.DAT", linked = records / "ES3.DAT";
    overwrite(emptied, "");
    fs::permissions(emptied, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::group_write);
    fs::remove(linked);
    fs::create_symlink(root_ / "nowhere", linked);

    ::umask(077);
    const ToolRun again = run_layout({QString::fromStdString(course.string())});
    ::umask(umask_before);
    ASSERT_EQ(again.exit_code, 0) << again.errors;
    EXPECT_EQ(mode_of(records), 02770U);
    EXPECT_EQ(mode_of(records / "ES2.DAT"), 0660U);
    EXPECT_EQ(contents(records / "ES2.DAT"), progress);
    EXPECT_EQ(mode_of(es2 / "NO.BAS"), 0600U);
    EXPECT_EQ(mode_of(emptied), 0660U);
    // The test takes ES1 to be expr-solve-1's folder, so the refilled bytes are that unit's fresh
    // record.
    EXPECT_EQ(contents(emptied), frame::progress_text(unit_named("expr-solve-1").record_layout(),
                                                      no_passes(unit_named("expr-solve-1").record_layout())));
    // The link is still a link and nothing exists at its target, so the tool neither replaced the
    // link nor wrote through it.
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_FALSE(fs::exists(root_ / "nowhere"));
}

// Runs the launcher twice; each run must exit 0, and launcher.log must end up with exactly two
// lines, each beginning "started 20".
TEST_F(CourseLayout, TheLauncherStandInNotesEachStartBesideItself) {
    ASSERT_EQ(run_layout({QString::fromStdString(root_.string())}).exit_code, 0);
    const fs::path launcher = base() / "ﾎﾟｺﾄﾐﾙ1.exe";
    ASSERT_TRUE(fs::is_regular_file(launcher));
    EXPECT_NE(fs::status(launcher).permissions() & fs::perms::owner_exec, fs::perms::none);
    for (int start = 0; start < 2; ++start) {
        QProcess process;
        // The process starts in the root folder, but the log is looked for beside the launcher in
        // SANSU, so it must be written there and not in the working directory.
        process.setWorkingDirectory(QString::fromStdString(root_.string()));
        process.start(QString::fromStdString(launcher.string()), {});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0);
    }
    std::istringstream log(contents(base() / "launcher.log"));
    std::string line;
    int lines = 0;
    while (std::getline(log, line)) {
        EXPECT_EQ(line.rfind("started 20", 0), 0u) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 2);
}

// No argument gives exit 2 and the usage line; a destination that is a regular file gives exit 1,
// a message naming the path, and the file's contents untouched.
TEST_F(CourseLayout, ABadCommandLineOrDestinationIsRefusedWithAMessage) {
    const ToolRun no_destination = run_layout({});
    EXPECT_EQ(no_destination.exit_code, 2);
    EXPECT_NE(no_destination.errors.find("usage: course-layout DEST"), std::string::npos);

    const fs::path file = root_ / "a file";
    overwrite(file, "keep me");
    const ToolRun into_a_file = run_layout({QString::fromStdString(file.string())});
    EXPECT_EQ(into_a_file.exit_code, 1);
    EXPECT_NE(into_a_file.errors.find("course-layout: cannot create the folder " + file.string() + ": "),
              std::string::npos)
        << into_a_file.errors;
    EXPECT_EQ(contents(file), "keep me");
}

// Calls lay_out directly, without the tool, on units built from expr-solve-2 with a single field
// changed each time.
TEST_F(CourseLayout, UnfitUnitsStopTheLayoutBeforeAnythingIsWritten) {
    const course::CourseFolder course{root_ / "course", COURSE_PICTURES_DIR, COURSE_SOUNDS_DIR};
    const frame::Unit& home = unit_named("expr-solve-2");
    // Each copy differs from the home unit only in name and folder, so whatever makes it unfit is
    // the one field the test changed.
    const auto like_home = [&home](std::string_view name, std::string_view folder) {
        frame::Unit unit = home;
        unit.name = name;
        unit.folder = folder;
        return unit;
    };
    const frame::Unit long_name = like_home("long", "ROKU2");
    const frame::Unit empty_name = like_home("empty", "");
    // Two units with the same folder would also share one record file, since the record is named
    // after the folder.
    const frame::Unit twin = like_home("twin", home.folder);
    frame::Unit unknown_picture = like_home("odd", "ODD");
    unknown_picture.folder_pictures = {"無い.BMP"};

    for (const frame::Unit* unfit : {&long_name, &empty_name}) {
        const frame::Unit* const units[] = {&home, unfit};
        EXPECT_THROW(course::lay_out(course, units), std::runtime_error) << unfit->name;
    }
    const frame::Unit* const twins[] = {&home, &twin};
    EXPECT_THROW(course::lay_out(course, twins), std::runtime_error);
    // None of the three refused sets may have created the course root, so the checks run before
    // anything is written.
    EXPECT_FALSE(fs::exists(course.root));

    const frame::Unit* const odd[] = {&unknown_picture};
    // try and catch in place of EXPECT_THROW so that the error's text can be searched for the
    // missing picture's name.
    try {
        course::lay_out(course, odd);
        ADD_FAILURE() << "a missing picture was not noticed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("無い.BMP"), std::string::npos) << error.what();
    }
}

}  // namespace
