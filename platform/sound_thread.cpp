/*
 * Runs the speakers on a thread of their own, fed through a locked queue: load, play and close
 * push a Command with send and return. run takes commands one by one through take_next and carries
 * them out. Every load and close moves its alias's turn on, and a stale load or play is dropped.
 * wait sleeps on the same condition variable, so a close or the destructor ends it.
 */
#include "platform/sound_thread.h"

#include <exception>
#include <utility>

namespace platform {

// The first connect is queued at once, so a server is looked for from the start. thread_ is
// declared last, so every other member is built before run starts.
SoundThread::SoundThread() : thread_([this] { run(); }) { send({.step = Step::Connect}); }

SoundThread::~SoundThread() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    woken_.notify_all();
    thread_.join();
}

bool SoundThread::load(std::string_view alias, const std::filesystem::path& wav, const WavSound& sound) {
    if (!server_takes(sound.format)) return false;
    if (!speakers_.found()) {
        send({.step = Step::Connect});  // one may have come since the last try
        return false;
    }
    send({.step = Step::Load, .alias = std::string(alias), .wav = wav, .sound = sound});
    return true;
}

bool SoundThread::play(std::string_view alias) {
    send({.step = Step::Play, .alias = std::string(alias)});
    return true;
}

void SoundThread::close(std::string_view alias) { send({.step = Step::Close, .alias = std::string(alias)}); }

void SoundThread::send(Command command) {
    {
        const std::lock_guard lock(mutex_);
        unsigned& turn = turns_[command.alias];
        // A play takes the current turn without moving it. E.g. load (turn 1), play (turn 1),
        // close (turn 2): a play still queued no longer matches and is dropped.
        if (command.step == Step::Load || command.step == Step::Close) ++turn;
        command.turn = turn;
        queue_.push_back(std::move(command));
    }
    woken_.notify_all();
}

bool SoundThread::wanted(const Command& command) const {
    if (ending_) return false;
    if (command.step != Step::Load && command.step != Step::Play) return true;
    const auto turn = turns_.find(command.alias);
    return turn != turns_.end() && turn->second == command.turn;
}

void SoundThread::run() {
    while (take_next()) carry_out(carrying_);
    speakers_.close_all();
    speakers_.give_up();
}

bool SoundThread::take_next() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const unsigned seen = answers_;
        const auto woken = [&] { return ending_ || !queue_.empty() || answers_ != seen; };
        bool redial = false;
        if (speakers_.reachable()) {
            woken_.wait(lock, woken);
        } else {
            // Only a timeout of kRedial with nothing new yields the thread's own connect.
            redial = !woken_.wait_for(lock, kRedial, woken);
        }
        if (ending_) return false;
        if (redial) {
            carrying_ = {.step = Step::Connect};
            return true;
        }
        if (queue_.empty()) continue;  // the server said something: gone, perhaps
        carrying_ = std::move(queue_.front());
        queue_.pop_front();
        if (wanted(carrying_)) return true;
    }
}

void SoundThread::carry_out(const Command& command) {
    try {
        switch (command.step) {
            case Step::Connect: speakers_.connect(); break;
            case Step::Load: speakers_.load(command.alias, command.wav, command.sound); break;
            case Step::Play: speakers_.play(command.alias); break;
            case Step::Close: speakers_.close(command.alias); break;
        }
    } catch (const std::exception&) {
        // Memory for a sound's samples ran out: that sound is silent.
    }
}

void SoundThread::heard() {
    {
        const std::lock_guard lock(mutex_);
        ++answers_;
    }
    woken_.notify_all();
}

PulseSpeakers::Answer SoundThread::wait(const std::function<bool()>& answered,
                                        std::chrono::steady_clock::time_point until) {
    for (;;) {
        unsigned seen = 0;
        {
            const std::lock_guard lock(mutex_);
            if (!wanted(carrying_)) return PulseSpeakers::Answer::NotWanted;
            seen = answers_;
        }
        // answered is checked after the count is taken, so an answer that comes before the wait
        // below still differs from seen and ends the wait at once.
        if (answered()) return PulseSpeakers::Answer::Came;
        std::unique_lock lock(mutex_);
        if (!woken_.wait_until(lock, until, [&] { return answers_ != seen || !wanted(carrying_); }))
            return PulseSpeakers::Answer::NoAnswer;
    }
}

}  // namespace platform
