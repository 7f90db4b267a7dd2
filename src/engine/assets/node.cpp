/*
 * Parses YAML into a tree of nodes that know their file and line, and gives checked access to it.
 * `Parse` has the builder copy the library's graph, and turns the library's exceptions into
 * `ContentError`. The accessors send mismatches through `Expected` or `Fail`, which throw with the
 * node's place. A null node passes as an empty list or map, so a key with nothing after it needs
 * no special case.
 */
#include "engine/assets/node.h"

#include <algorithm>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Engine {

/// Copies the parser's graph into a tree. Aliases let a small file describe an endless or enormous one, hence the
/// limits.
class NodeBuilder {
public:
    explicit NodeBuilder(std::string_view file) : m_file(std::make_shared<const std::string>(file)) {}

    Node Build(const YAML::Node& source, int depth) {
        Node node;
        node.m_file = m_file;
        // The parser counts lines from 0 and gives -1 where it has no position; this makes them
        // count from 1, with 1 for the unknown.
        node.m_line = std::max(source.Mark().line, 0) + 1;
        // The count runs over the whole document and an alias is copied afresh at each use, so
        // repeated aliases add up; a cycle runs into the depth limit at 101, the root being 0.
        if (depth > DEEPEST_NESTING || ++m_nodeCount > MOST_NODES) {
            node.Fail("the document is too large or contains itself");
        }
        if (source.IsScalar()) {
            node.m_kind = Node::Kind::Scalar;
            node.m_text = source.Scalar();
        } else if (source.IsSequence()) {
            node.m_kind = Node::Kind::List;
            for (const YAML::Node& item : source) {
                node.m_children.push_back(Build(item, depth + 1));
            }
        } else if (source.IsMap()) {
            node.m_kind = Node::Kind::Map;
            for (const auto& entry : source) {
                AddEntry(node, entry.first, entry.second, depth + 1);
            }
        }
        return node;
    }

private:
    static constexpr int DEEPEST_NESTING = 100;
    static constexpr int MOST_NODES = 1'000'000;

    void AddEntry(Node& map, const YAML::Node& keySource, const YAML::Node& valueSource, int depth) {
        const Node key = Build(keySource, depth);
        Node value = Build(valueSource, depth);
        value.m_key = key.As<std::string>();
        // Errors about the value point to the line of its key, even when the value starts further
        // down.
        value.m_line = key.m_line;
        // Keys are compared as text, so 1 and "1" clash. The check has to precede the push, or the
        // entry would find itself.
        if (map.Find(value.m_key)) {
            key.Fail(fmt::format("'{}' is given twice", value.m_key));
        }
        map.m_children.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> m_file;
    int m_nodeCount = 0;
};

Node::Node(std::string text, std::string_view file, int line)
    : m_kind(Kind::Scalar),
      m_line(line),
      m_file(file.empty() ? nullptr : std::make_shared<const std::string>(file)),
      m_text(std::move(text)) {}

Node Node::Parse(std::string_view yaml, std::string_view file) {
    try {
        return NodeBuilder(file).Build(YAML::Load(std::string(yaml)), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) {
        Expected("a list");
    }
    return m_children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) {
        Expected("a map");
    }
    return m_children;
}

Node Node::KeyNode() const {
    Node key(m_key, "", m_line);
    // Passing the file to the constructor would copy its name; this shares the string.
    key.m_file = m_file;
    return key;
}

const Node* Node::Find(std::string_view key) const {
    const auto entry = std::ranges::find(Entries(), key, &Node::m_key);
    // `Entries` returns `m_children` itself, so the iterator can be compared with this end; on a
    // null node the list is empty and the key is simply not found.
    return entry != m_children.end() ? &*entry : nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* value = Find(key);
    if (!value) {
        Fail(fmt::format("expected the key '{}'", key));
    }
    return *value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::find(keys, entry.m_key) == keys.end()) {
            entry.Fail(fmt::format("unknown key '{}'; expected one of {}", entry.m_key, fmt::join(keys, ", ")));
        }
    }
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(m_file ? *m_file : "(value)", m_line, problem);
}

void Node::Expected(std::string_view what) const {
    const std::string found = IsScalar() ? "'" + m_text + "'" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

bool Node::AsBool() const {
    // Exact lowercase only: `True`, `yes` and a node without text are refused.
    if (m_text != "true" && m_text != "false") {
        Expected("true or false");
    }
    return m_text == "true";
}

std::int32_t Node::AsEnum(const EnumTable& table) const {
    const std::optional<std::int32_t> value = table.Parse(m_text);
    if (!value) {
        Expected(fmt::format("a name or number of {}", table.TypeName()));
    }
    return *value;
}

} // namespace Engine
