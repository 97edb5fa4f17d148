/*
 * Feeds the pacer the times of simulated screen refreshes and checks which game frames it runs and
 * how far between two frames each refresh shows the picture. Display plays ten seconds of
 * refreshes through a pacer and records both, and its Steps() turns the record into the motion
 * seen from one refresh to the next. The later tests call Tick() by hand, with times that only
 * grow, to try a change of pace, a stall and a restart.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "platform/host/FramePacer.h"

namespace {

using testing::Each;

/// Ten seconds of a display that refreshes `rate` times a second, as the host hears of them.
struct Display {
  double Rate;

  /// How the host's clock misreports a refresh, from its number.
  std::function<double(double)> Report = [](double moment) { return moment; };

  /// The frames run, and the moment that each refresh shows, counted in frames from the start.
  std::vector<float> Frames;
  std::vector<double> Moments;

  // Appends to Frames and Moments, so a Display is good for one run. The pacer comes by value and
  // starts with no history.
  Display& Run(FramePacer pacer = FramePacer(true)) {
    int frames = 0;
    for (int refresh = 0; refresh < 10 * Rate; ++refresh) {
      const auto shown = pacer.Tick(Report(refresh / Rate));
      // No value means that nothing is drawn at this refresh, so it leaves no moment either.
      if (!shown) continue;
      if (shown->Frame) {
        Frames.push_back(*shown->Frame);
        ++frames;
      }
      // Shown is the part of the way from the previous frame to the newest. With three frames run
      // and 0.5 shown, the moment is 2.5.
      Moments.push_back(frames - 1 + shown->Shown);
    }
    return *this;
  }

  /// How far the moment shown moves from each refresh to the next, after the first second.
  std::vector<double> Steps() const {
    std::vector<double> steps(Moments.size() - FloorToInt(Rate));
    // The range starts one moment early because adjacent_difference copies its first element as it
    // is. That copy is no step, so it is erased afterwards. At 60 Hz the first step left is
    // Moments[60] - Moments[59].
    std::adjacent_difference(Moments.begin() + FloorToInt(Rate) - 1, Moments.end() - 1, steps.begin());
    steps.erase(steps.begin());
    return steps;
  }

  static int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }
};

TEST(FramePacer, ShowsEvenMotionAndRunsSixtyWholeFramesASecondOnAnyFastDisplay) {
  const auto rounded = [](double moment) { return std::floor(moment * 1000) / 1000; };
  // The fraction of a large multiple scatters the delays but gives the same ones on each run.
  const auto late = [](double moment) { return moment + std::fmod(moment * 7919, 1) * 0.0015; };
  for (const double rate : {59.94, 60.0, 75.0, 90.0, 120.0, 144.0, 165.0, 240.0}) {
    for (const auto& [report, why] : {std::pair<std::function<double(double)>, const char*>{nullptr, "exact"},
                                      {rounded, "rounded to the millisecond"},
                                      {late, "up to 1.5 ms late"}}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, " << why);
      Display display{rate};
      if (report) display.Report = report;
      display.Run();
      EXPECT_NEAR(display.Frames.size(), 600, 2);
      EXPECT_THAT(display.Frames, Each(FramePacer::kFrameSeconds));
      EXPECT_EQ(display.Moments.size(), static_cast<size_t>(std::ceil(10 * rate)));

      // Each refresh moves the picture on by the time that it stands for: exactly where the clock is, and within a
      // tenth where it is not.
      const std::vector<double> steps = display.Steps();
      const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
      const double even = std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
      // At 120 Hz an even step is half a frame, so a misreported clock may move a step by 0.05 of
      // a frame and an exact one by 0.0005.
      const double leeway = even * (report ? 0.1 : 0.001);
      EXPECT_NEAR(*least, even, leeway);
      EXPECT_NEAR(*most, even, leeway);
    }
  }
}

TEST(FramePacer, AtSixtyEachRefreshShowsItsOwnFrameAsItStands) {
  Display display{60};
  display.Run();
  EXPECT_EQ(display.Frames.size(), display.Moments.size());
  for (size_t i = 0; i < display.Moments.size(); ++i) EXPECT_EQ(display.Moments[i], static_cast<double>(i + 1));
}

TEST(FramePacer, ReportsTheTrueLengthOfSlowFramesAndShowsThemAsTheyStand) {
  for (const bool refreshes : {true, false}) {
    Display display{40};
    display.Run(FramePacer(refreshes));
    // The first frame is left out, since no earlier tick exists to measure its length from.
    EXPECT_THAT(std::vector(display.Frames.begin() + 1, display.Frames.end()),
                Each(testing::FloatNear(1.0f / 40, 0.001f)));
    EXPECT_EQ(display.Moments.size(), display.Frames.size());
  }
}

TEST(FramePacer, WithoutADisplayToWaitForDrawsOnlyTheFramesAsTheyStand) {
  Display display{1000};
  display.Run(FramePacer(false));
  EXPECT_NEAR(display.Frames.size(), 600, 2);
  EXPECT_THAT(display.Frames, Each(FramePacer::kFrameSeconds));
  // Of 10,000 ticks about 600 are drawn, and whole moments show that each of those brought a new
  // frame.
  for (size_t i = 0; i < display.Moments.size(); ++i) EXPECT_EQ(display.Moments[i], static_cast<double>(i + 1));
}

TEST(FramePacer, FollowsADisplayThatChangesItsPace) {
  FramePacer pacer(true);
  double now = 0;
  for (int refresh = 0; refresh < 60; ++refresh) pacer.Tick(now += 1 / 60.0);
  int frames = 0;
  // Reading Frame straight from the result relies on each of these ticks being shown. 120
  // refreshes at 120 Hz last one second, hence 60 frames.
  for (int refresh = 0; refresh < 120; ++refresh) frames += pacer.Tick(now += 1 / 120.0)->Frame.has_value();
  EXPECT_EQ(frames, 60);
}

TEST(FramePacer, CapsAStallAndNeverHurriesToCatchUp) {
  FramePacer pacer(true);
  pacer.Tick(0);
  pacer.Tick(1 / 60.0);
  // Half the shortest refresh interval after the last tick is too soon to count as a refresh.
  EXPECT_EQ(pacer.Tick(1 / 60.0 + 1 / FramePacer::kFastestRefreshes / 2), std::nullopt);
  EXPECT_EQ(pacer.Tick(5), FramePacer::Refresh(FramePacer::kLongestFrameSeconds, 1));
  // The five seconds lost are not paid back: the next tick is an ordinary frame again.
  EXPECT_EQ(pacer.Tick(5 + 1 / 60.0), FramePacer::Refresh(FramePacer::kFrameSeconds, 1));
  // After a restart the 55 seconds up to the next tick count as no stall, so that tick gives a
  // frame of normal length, not the capped one.
  pacer.Restart();
  EXPECT_EQ(pacer.Tick(60), FramePacer::Refresh(FramePacer::kFrameSeconds, 1));
  EXPECT_EQ(pacer.Tick(60 + 1 / 60.0), FramePacer::Refresh(FramePacer::kFrameSeconds, 1));
}

TEST(FramePacer, GoesOnAtItsPaceAfterAHold) {
  FramePacer pacer(true);
  double now = 0;
  for (int refresh = 0; refresh < 10; ++refresh) pacer.Tick(now += 1 / 120.0);
  pacer.Restart();
  now += 5;
  int frames = 0;
  for (int refresh = 0; refresh < 20; ++refresh) frames += pacer.Tick(now += 1 / 120.0)->Frame.has_value();
  EXPECT_EQ(frames, 10) << "no frame is run to make up for the hold, nor one more to start again";
}

}  // namespace
