#pragma once

#include <optional>

#include "data/save/file_io_manager_base.h"

namespace Halvern {

namespace DeviceModule {
class IDeviceModule;
class PlatformInputModule;
} // namespace DeviceModule

/// The file layer of GameData, on the storage of the device module. Without a module no file exists and no write
/// succeeds. A scene may set `cryptKey`, which is `DEFAULT_CRYPT_KEY` otherwise; files written with one key cannot be
/// read with another.
class FileIOManager : public FileIOManagerBase {
public:
    /// The key of every save file the game has written.
    static constexpr std::string_view DEFAULT_CRYPT_KEY = "VobreLimuNatsKeq";

    void Describe(Engine::Fields& fields) override { fields("cryptKey", m_cryptKey); }

    Bytes CryptKeyBytes() const { return {m_cryptKey.begin(), m_cryptKey.end()}; }

    Bytes Decode(ByteView bytes) const override;
    void DecodeNoCompress(std::span<std::uint8_t> bytes) const override;
    Bytes Encode(ByteView bytes) const override;
    void EncodeNoCompress(std::span<std::uint8_t> bytes) const override;

    bool Write(const std::string& path, ByteView bytes) override;
    bool ReadBinaryDecode(const std::string& path, const ReadCallback& callback) override;
    bool WriteBinaryEncode(const std::string& path, const WriteCallback& callback) override;
    bool WriteEncode(const std::string& path, ByteView bytes) override;
    bool WriteEncodeNoCompress(const std::string& path, ByteView bytes) override;
    bool WriteSound(const std::string& path, const Engine::AudioClip& clip) override;

    bool CreateDirectory(const std::string& path) override;
    bool Exists(const std::string& path) override;
    void Delete(const std::string& path) override;
    bool Move(const std::string& path, const std::string& newPath);

    /// A file as it is stored; nothing without a module. A storage error is let through.
    std::optional<Bytes> Load(const std::string& path);
    /// Does nothing: files are stored with `Write`.
    void Save(const std::string& /*path*/, ByteView /*bytes*/) {}
    /// `Load` and `Write`, each with a line in the log.
    std::optional<Bytes> FileReadAllBytes(const std::string& path);
    bool FileWriteAllBytes(const std::string& path, ByteView bytes);

private:
    /// Null while there is no module.
    DeviceModule::IDeviceModule* Storage();

    std::string m_cryptKey{DEFAULT_CRYPT_KEY};
    /// Kept, because at quit a record is written after the managers have given up their instances.
    Ref<DeviceModule::PlatformInputModule> m_device;
};

} // namespace Halvern
