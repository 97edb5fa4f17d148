/*
 * Plays seeded outings in forked worker processes and adds up what they report. `Play` gives each
 * worker a seed down its orders pipe, polls the reports pipes, and for each answer hands out the
 * next seed, or closes the orders when none is left. A worker that dies shows up as a closed
 * reports pipe; its seed is counted as a failure and its place is filled while seeds remain. The
 * parent and its workers share nothing but these pipes, so each side must close the ends it does
 * not use, or the end of a pipe is never seen.
 */
#include "play/monkey/Troop.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "platform/Names.h"
#include "play/monkey/Outing.h"

namespace {

/// What a worker sends after each outing, followed by `TextSize` bytes that describe a failure.
struct Report {
  // Sent as raw bytes, which works because both ends are forks of one program and so share its
  // layout.
  uint64_t Seed = 0;
  uint64_t Frames = 0;
  uint64_t MonkeyFrames = 0;
  uint64_t FaultsMade = 0;
  uint64_t InFallbacks = 0;
  uint64_t TextSize = 0;
};

/// False at the end of the pipe, or if the other side is gone.
bool ReadAll(int pipe, void* data, size_t size) {
  // A pipe may hand over fewer bytes than asked for, hence the loop. A size of 0 succeeds at once,
  // which is how an empty failure text is read.
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = read(pipe, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

bool WriteAll(int pipe, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // With SIGPIPE ignored, writing to a reader that is gone returns an error here instead of
    // killing the process.
    const ssize_t put = write(pipe, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

/// A worker's life: it plays each seed that it is sent, until the pipe closes.
void Work(int orders, int reports, uint64_t frames, bool faults) {
  for (uint64_t seed = 0; ReadAll(orders, &seed, sizeof seed);) {
    // Declared outside the `try`, so the handler can still ask it for its frames, log and presses.
    Outing outing(seed, faults);
    std::string failure;
    try {
      outing.Play(frames);
    } catch (const std::exception& error) {
      failure = Concat("FAILED in frame ", outing.Frames, " (", Outing::Whereabouts(), "): ", error.what());
      if (outing.Mischief && outing.Mischief->FaultsMade > 0) {
        failure.append("\n  the last fault made: ").append(outing.Mischief->Latest);
        for (const std::string& fault : outing.FaultsContained) failure.append("\n  contained: ").append(fault);
      }
      failure.append("\n  last lines of the log:");
      for (const std::string& line : outing.LatestLines()) failure.append("\n    ").append(line);
      failure.append("\n  last presses:");
      for (const std::string& press : outing.Presses) failure.append(" ").append(press);
    }
    const std::optional<Gremlin>& gremlin = outing.Mischief;
    const Report report{.Seed = seed,
                        .Frames = std::max<uint64_t>(outing.Frames, 1),
                        .MonkeyFrames = outing.MonkeyFrames,
                        .FaultsMade = gremlin ? static_cast<uint64_t>(gremlin->FaultsMade) : 0,
                        .InFallbacks = gremlin ? static_cast<uint64_t>(gremlin->InFallbacks) : 0,
                        .TextSize = failure.size()};
    // Header and text go out as one message; the reader learns from `TextSize` where it ends.
    std::string message(reinterpret_cast<const char*>(&report), sizeof report);
    message += failure;
    if (!WriteAll(reports, message.data(), message.size())) return;
  }
}

void Close(int& pipe) {
  if (pipe >= 0) close(pipe);
  // The -1 makes a second call harmless, which `Bury` and the forked child rely on.
  pipe = -1;
}

}  // namespace

Troop::Troop(int workers, uint64_t outingFrames, uint64_t replayFrames, std::string replay, bool faults)
    : Size(workers),
      OutingFrames(outingFrames),
      ReplayFrames(replayFrames),
      Replay(std::move(replay)),
      MakesFaults(faults) {
  // A worker that dies leaves a pipe that nobody reads, which must not end the troop with it.
  std::signal(SIGPIPE, SIG_IGN);
}

Troop::Totals Troop::Play(uint64_t firstSeed, uint64_t count) {
  NextSeed = firstSeed;
  // One past the last seed: from 5, a count of 3 plays 5, 6 and 7, and stops at 8.
  LastSeed = firstSeed + count;
  Played = {};
  Workers.assign(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(Size), count)), {});
  for (Worker& worker : Workers) {
    Hire(worker);
    GiveWork(worker);
  }

  std::vector<pollfd> waiting;
  for (;;) {
    // Rebuilt on each turn, since a replaced worker has new pipes and an idle one must not be
    // waited for.
    waiting.clear();
    for (const Worker& worker : Workers) {
      if (worker.Seed) waiting.push_back({.fd = worker.Reports, .events = POLLIN, .revents = 0});
    }
    if (waiting.empty()) break;
    if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) throw std::runtime_error("poll failed");
    for (Worker& worker : Workers) {
      const auto ready = std::find_if(waiting.begin(), waiting.end(), [&](const pollfd& each) {
        // Any event counts, not just POLLIN: a dead worker's pipe may report only a hang-up. After
        // an interrupted poll, `revents` is still 0 and nobody is heard.
        return each.fd == worker.Reports && each.revents != 0;
      });
      if (worker.Seed && ready != waiting.end()) HearReport(worker);
    }
  }

  // Each has been told that there is no more, and a sanitizer may yet find a leak as one ends.
  for (Worker& worker : Workers) {
    if (const std::optional<std::string> end = Bury(worker)) {
      ++Played.Failures;
      std::cout << "a worker " << *end << " after its last outing\n";
    }
  }
  return Played;
}

void Troop::Hire(Worker& worker) {
  int orders[2];
  int reports[2];
  if (pipe(orders) != 0 || pipe(reports) != 0) throw std::runtime_error("no pipe for a worker");
  // Otherwise the child would inherit unprinted text and print it a second time as it exits.
  std::cout.flush();
  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("no process for a worker");
  if (id == 0) {
    // The others' pipes must close when the troop closes them.
    for (Worker& other : Workers) {
      // The place being filled holds -1 at this point, so the new worker's own ends stay open.
      Close(other.Orders);
      Close(other.Reports);
    }
    close(orders[1]);
    close(reports[0]);
    Work(orders[0], reports[1], OutingFrames, MakesFaults);
    // Ends the child here, with its exit handlers run, so that it never returns into the troop's
    // loop.
    std::exit(0);
  }
  close(orders[0]);
  // While the parent held this end, a dead worker's reports pipe would never come to its end.
  close(reports[1]);
  worker = {.Id = id, .Orders = orders[1], .Reports = reports[0]};
}

void Troop::GiveWork(Worker& worker) {
  worker.Seed.reset();
  if (NextSeed == LastSeed) return Close(worker.Orders);
  worker.Seed = NextSeed++;
  // A failed write needs no handling here: the worker's reports pipe has closed too, and
  // `HearReport` finds that on the next turn.
  WriteAll(worker.Orders, &*worker.Seed, sizeof *worker.Seed);
}

void Troop::HearReport(Worker& worker) {
  Report report;
  std::string failure;
  if (ReadAll(worker.Reports, &report, sizeof report)) {
    failure.resize(report.TextSize);
    if (ReadAll(worker.Reports, failure.data(), failure.size())) {
      // Counted only once the whole report is in, so a worker that dies halfway through adds
      // nothing to the totals but a failure.
      Played.Frames += report.Frames;
      Played.MonkeyFrames += report.MonkeyFrames;
      Played.FaultsMade += report.FaultsMade;
      Played.InFallbacks += report.InFallbacks;
      if (failure.empty()) {
        std::cout << "seed " << report.Seed << ": sound after " << report.Frames << " frames\n";
      } else {
        Fail(report.Seed, failure);
      }
      return GiveWork(worker);
    }
  }

  // Copied first, because `Bury` clears the worker's seed.
  const uint64_t seed = *worker.Seed;
  Fail(seed, Concat("CRASHED: the worker ", Bury(worker).value_or("ended without a word")));
  // The place stays empty, with no seed and no process, so `Play` neither waits for it nor buries
  // it again.
  if (NextSeed == LastSeed) return;
  Hire(worker);
  GiveWork(worker);
}

std::optional<std::string> Troop::Bury(Worker& worker) {
  // Closing comes before waiting: a living worker ends only when its orders do, and `waitpid`
  // would otherwise block forever.
  Close(worker.Orders);
  Close(worker.Reports);
  worker.Seed.reset();
  if (worker.Id < 0) return std::nullopt;
  // Forgetting the process makes a second burial return nothing instead of waiting for a process
  // already collected.
  const pid_t id = std::exchange(worker.Id, -1);
  int status = 0;
  while (waitpid(id, &status, 0) < 0) {
    if (errno != EINTR) return "could not be waited for";
  }
  if (WIFSIGNALED(status))
    return Concat("was killed by signal ", WTERMSIG(status), " (", strsignal(WTERMSIG(status)), ")");
  // The exit status means something only for a process that was not killed, so the signal is
  // tested first.
  if (WEXITSTATUS(status) != 0) return Concat("ended with status ", WEXITSTATUS(status));
  return std::nullopt;
}

void Troop::Fail(uint64_t seed, const std::string& what) {
  ++Played.Failures;
  std::cout << "seed " << seed << ": " << what << "\n  to replay: " << Replay << ' ' << seed << ' ' << ReplayFrames
            << (MakesFaults ? " --faults" : "") << std::endl;
}
