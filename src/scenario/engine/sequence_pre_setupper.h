#pragma once

namespace Halvern {

class TimelineDataReader;

/// Hands the loaded scenario's sound-effect commands their clips, once those have loaded.
class SequencePreSetupper {
public:
    explicit SequencePreSetupper(const TimelineDataReader& dataReader) : m_dataReader(dataReader) {}

    void PreloadAudioData() const;

private:
    const TimelineDataReader& m_dataReader;
};

} // namespace Halvern
