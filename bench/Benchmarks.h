#pragma once

/// `Brief` goes through the motions in a few seconds, and its figures mean nothing.
enum class Effort { Full, Brief };

// Each prints its figures, and throws if the game did not do what it was to be measured doing.
void MeasureBulletStorm(Effort effort);
void MeasurePlaythrough(Effort effort);
void MeasureBossFight(Effort effort);
void MeasureStartUp(Effort effort);
void MeasureFloorBuilds(Effort effort);
void MeasureMemory(Effort effort);
