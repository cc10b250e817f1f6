/*
 * Turns XML text into trees of Properties. ReadFile loads a file's bytes and hands them to Parse,
 * which lets pugixml build a document and then has a Reader copy each top-level node, children
 * included. The Reader indexes the line ends of the same text first, so that byte offsets from
 * pugixml, for a syntax error or for an element, become line numbers in messages.
 */
#include "engine/templates/Xml.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

/// Far deeper than any template nests. Elements are read within one another, so a downloaded text nested some
/// hundred thousand deep would use up the stack.
constexpr int DeepestNesting = 64;

class Reader {
public:
    Reader(std::string_view text, std::string_view source) : _source(std::make_shared<const std::string>(source)) {
        for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
        }
    }

    int LineOf(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    std::string LocationOf(std::ptrdiff_t offset) const { return fmt::format("{}:{}", *_source, LineOf(offset)); }

    Properties Read(const pugi::xml_node& node, int depth = 1) const {
        Properties element(node.name(), _source, LineOf(node.offset_debug()));
        if (node.type() != pugi::node_element) element.Fail("there is text outside any element");
        // Checked before the children are read, which bounds the recursion: a top element has
        // depth 1, so depth 64 passes and 65 fails.
        if (depth > DeepestNesting) element.Fail(fmt::format("elements are nested more than {} deep", DeepestNesting));
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            SetOnce(element, attribute.name(), attribute.value());
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.AddChild(Read(child, depth + 1));
            } else {
                // Text split by a child element, as in "a<b/>c", comes as two nodes, and the
                // second fails as a repeat. So does text in an element that also has an attribute
                // "text".
                SetOnce(element, "text", child.value());
            }
        }
        return element;
    }

private:
    // The parser accepts a repeated attribute, so repeats are caught here.
    static void SetOnce(Properties& element, std::string_view key, std::string text) {
        if (std::ranges::count(element.Values(), key, &Properties::Value::key) > 0) {
            element.Fail(fmt::format("<{}> is given '{}' twice", element.Name(), key));
        }
        element.Set(key, std::move(text));
    }

    std::shared_ptr<const std::string> _source;
    std::vector<std::ptrdiff_t> _lineEnds;
};

}  // namespace

std::vector<Properties> Xml::Parse(std::string_view text, std::string_view source) {
    // As a fragment, a text may have several top elements or none; text outside them also parses,
    // and is left for Read to refuse.
    constexpr unsigned Options = pugi::parse_default | pugi::parse_fragment | pugi::parse_trim_pcdata;
    const Reader reader(text, source);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), Options, pugi::encoding_utf8);
    if (!result) throw ContentError(fmt::format("{}: {}", reader.LocationOf(result.offset), result.description()));

    std::vector<Properties> elements;
    for (const pugi::xml_node& node : document.children()) elements.push_back(reader.Read(node));
    return elements;
}

std::vector<Properties> Xml::ReadFile(const std::filesystem::path& file) {
    // Binary keeps the bytes as they are on disk, so offsets and line ends agree with the file.
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.view(), file.string());
}
