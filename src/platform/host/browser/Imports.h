#pragma once

// What the game asks of the page. Imports.js defines these.
extern "C" {

bool PagePreparePicture(const char* file);
void PageUploadPicture(const char* file);

/// An item of the local storage, for the caller to free; null when there is none, or the browser refuses.
char* PageReadItem(const char* key);

/// A null text removes the item.
bool PageWriteItem(const char* key, const char* text);

/// Leaves the game for good, with an error that the page shows.
[[noreturn]] void PageThrow(const char* message);
}
