/*
 * Parses an SVG once with Expat, noting the byte ranges of the root's direct children, and turns
 * the elements into sprites. The constructor runs Outline over the text, then ReadSprite on each
 * svg child that has an id, or on the root when there is none. Isolate later cuts the kept text at
 * those same offsets rather than writing XML anew, so it relies on Source staying unchanged and on
 * Found being in file order.
 */
#include "bake/SvgFile.h"

#include <expat.h>

#include <map>
#include <memory>
#include <span>
#include <sstream>

namespace {

struct Element {
  std::string Name;
  std::map<std::string, std::string> Attributes;
  std::string Place;
  // Byte offsets into the text: the start of the opening tag, the end of that tag, and the end of
  // the closing tag. End stays 0 for the root, because Close sets it only for children.
  size_t Begin = 0;
  size_t ContentBegin = 0;
  size_t End = 0;

  /// Fills `numbers` from an attribute, and tells whether there is one.
  bool Read(const std::string& name, std::span<float> numbers) const {
    const auto attribute = Attributes.find(name);
    if (attribute == Attributes.end()) return false;
    std::istringstream words(attribute->second);
    for (float& number : numbers) words >> number;
    std::string rest;
    // The stream is tested before `rest` is read, because running out of words then fails it too.
    // "12px" gives 12, while "50%", a missing number or one too many throws.
    if (!words || (words >> rest && rest != "px")) {
      throw std::runtime_error(Place + ": " + name + " must be " + std::to_string(numbers.size()) + " plain number(s)");
    }
    return true;
  }

  bool Read(const std::string& name, float& number) const { return Read(name, {&number, 1}); }
};

/// Reads the root element of a document, followed by its direct children.
class Outline {
 public:
  Outline(const Path& file, const std::string& text) : File(file) {
    XML_SetUserData(Parser.get(), this);
    XML_SetElementHandler(
        Parser.get(),
        [](void* self, const char* name, const char** pairs) { static_cast<Outline*>(self)->Open(name, pairs); },
        [](void* self, const char*) { static_cast<Outline*>(self)->Close(); });
    // The whole text goes in as one final piece, so an empty or unclosed document fails here, and
    // Elements holds at least the root afterwards.
    if (XML_Parse(Parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
      throw std::runtime_error(Place() + ": " + XML_ErrorString(XML_GetErrorCode(Parser.get())));
    }
  }

  std::vector<Element> Elements;

 private:
  std::string Place() const { return File.string() + ":" + std::to_string(XML_GetCurrentLineNumber(Parser.get())); }
  size_t TagBegin() const { return XML_GetCurrentByteIndex(Parser.get()); }
  size_t TagEnd() const { return TagBegin() + XML_GetCurrentByteCount(Parser.get()); }

  void Open(const char* name, const char** pairs) {
    // The root arrives at depth 0 and its children at 1. Deeper elements are only counted, so that
    // Close can tell which closing tag is the child's own.
    if (Depth++ > 1) return;
    Elements.push_back({name, {}, Place(), TagBegin(), TagEnd(), 0});
    for (; *pairs; pairs += 2) Elements.back().Attributes[pairs[0]] = pairs[1];
  }

  void Close() {
    // Elements.back() is the child being closed, since nothing inside it was pushed.
    if (--Depth == 1) Elements.back().End = TagEnd();
  }

  Path File;
  // This parser does no namespace processing, so xmlns arrives as an ordinary attribute and
  // reaches the isolated documents through RootStyle.
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> Parser{XML_ParserCreate(nullptr), XML_ParserFree};
  int Depth = 0;
};

/// Reads the `data-` attributes; a sheet's root gives the defaults for its sprites.
void ReadOptions(const Element& element, SvgSprite& sprite) {
  element.Read("data-pivot", sprite.Pivot);
  element.Read("data-border", sprite.Border);
  element.Read("data-scale", sprite.Scale);
  if (const auto wrap = element.Attributes.find("data-wrap"); wrap != element.Attributes.end()) {
    sprite.Wrap = wrap->second;
    if (sprite.Wrap != "x" && sprite.Wrap != "xy") throw std::runtime_error(element.Place + ": data-wrap is x or xy");
  }
  if (const auto apart = element.Attributes.find("data-apart"); apart != element.Attributes.end()) {
    if (apart->second != "true" && apart->second != "false") {
      throw std::runtime_error(element.Place + ": data-apart is true or false");
    }
    sprite.Apart = apart->second == "true";
  }
}

SvgSprite ReadSprite(const Element& element, const Element& root) {
  SvgSprite sprite;
  sprite.Place = element.Place;
  sprite.Begin = element.Begin;
  sprite.End = element.End;
  // The root as its own sprite keeps an empty Id, which tells Isolate to return the whole file.
  if (&element != &root) sprite.Id = element.Attributes.at("id");
  element.Read("x", sprite.X);
  element.Read("y", sprite.Y);
  element.Read("width", sprite.Width);
  element.Read("height", sprite.Height);
  // The root goes first: an absent attribute leaves its field alone, so the sprite's own values
  // overwrite the defaults and the others stay.
  ReadOptions(root, sprite);
  ReadOptions(element, sprite);
  if (sprite.Width <= 0 || sprite.Height <= 0 || sprite.Scale <= 0) {
    throw std::runtime_error(element.Place + ": a sprite needs a width, a height and a scale above 0");
  }
  return sprite;
}

std::string Escaped(std::string_view value) {
  std::string escaped;
  for (char letter : value) {
    const bool special = letter == '"' || letter == '&' || letter == '<';
    // Expat has decoded the values, so characters that would break a quoted attribute are encoded
    // again. to_string sees the char as a number: a double quote becomes character reference 34.
    escaped += special ? "&#" + std::to_string(letter) + ";" : std::string(1, letter);
  }
  return escaped;
}

}  // namespace

SvgFile::SvgFile(const Path& file) : Source(ReadFile(file)) {
  const Outline outline(file, Source);
  const Element& root = outline.Elements.front();
  for (const Element& child : std::span(outline.Elements).subspan(1)) {
    if (child.Name == "svg" && child.Attributes.contains("id")) Found.push_back(ReadSprite(child, root));
  }
  if (Found.empty()) Found.push_back(ReadSprite(root, root));

  ContentBegin = root.ContentBegin;
  for (const auto& [name, value] : root.Attributes) {
    // Isolate writes these three itself, from the sprite's rectangle.
    if (name != "width" && name != "height" && name != "viewBox") RootStyle += name + "=\"" + Escaped(value) + "\" ";
  }
}

std::string SvgFile::Isolate(const SvgSprite& sprite) const {
  if (sprite.Id.empty()) return Source;
  std::ostringstream document;
  document << "<svg " << RootStyle << "width='" << sprite.Width << "' height='" << sprite.Height << "' viewBox='"
           << sprite.X << ' ' << sprite.Y << ' ' << sprite.Width << ' ' << sprite.Height << "'>";
  const std::string_view text = Source;
  size_t copied = ContentBegin;
  for (const SvgSprite& other : Found) {
    // The wanted sprite is not copied here; it goes out unwrapped with the plain text around it.
    // Begin identifies it, as no two elements start at the same byte.
    if (other.Begin == sprite.Begin) continue;
    // With `copied` at 100 and another sprite at 150 to 200, this writes 100 to 150 as it is,
    // wraps 150 to 200, and goes on from 200.
    document << text.substr(copied, other.Begin - copied) << "<defs>"
             << text.substr(other.Begin, other.End - other.Begin) << "</defs>";
    copied = other.End;
  }
  // The tail includes the root's closing tag, which closes the svg tag written above.
  document << text.substr(copied);
  return document.str();
}
