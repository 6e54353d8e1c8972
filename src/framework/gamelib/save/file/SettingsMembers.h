#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The members of a settings file (a JSON object), as the framework and a game read and write theirs
// without a JSON library of their own. Each read leaves its target as it was when the member is
// absent and returns false when the member is there but not of the kind written.
class SettingsMembers {
public:
    SettingsMembers();
    ~SettingsMembers();
    SettingsMembers(SettingsMembers&&) noexcept;
    SettingsMembers& operator=(SettingsMembers&&) noexcept;

    // Nothing when the text is not a JSON object.
    static std::unique_ptr<SettingsMembers> parse(const std::string& text);

    bool has(std::string_view name) const;
    bool readFlag(std::string_view name, bool& target) const;
    bool readInteger(std::string_view name, int64_t& target) const;
    // A number within [0, 1].
    bool readFraction(std::string_view name, float& target) const;
    bool readText(std::string_view name, std::string& target) const;
    // One of the texts of `options`: its index.
    bool readChoice(std::string_view name, const std::vector<std::string_view>& options,
                    std::size_t& target) const;
    // An object of non-empty texts; a member that is not one is damage, the others are kept.
    bool readTexts(std::string_view name, std::vector<std::pair<std::string, std::string>>& target) const;

    void setFlag(std::string_view name, bool value);
    void setInteger(std::string_view name, int64_t value);
    // Four decimals: finer than any slider step, and the file stays readable (0.6, not 0.60000002).
    void setFraction(std::string_view name, float value);
    void setText(std::string_view name, std::string value);
    void setTexts(std::string_view name, const std::vector<std::pair<std::string, std::string>>& value);

    // The members not named, for writing back as found.
    SettingsMembers without(const std::vector<std::string>& names) const;
    // Sets every member of `other` here.
    void update(const SettingsMembers& other);
    // Two spaces of indent, members in name order, a newline at the end.
    std::string text() const;

private:
    struct Object;
    std::unique_ptr<Object> object;
};
