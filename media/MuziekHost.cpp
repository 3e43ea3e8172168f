#include "MuziekHost.h"

namespace vorsani {

namespace {
// Silent until the synthesizer is wired in.
class SilentHost final : public MusicControl {
public:
    void StartMuziek() override {}
    void MuziekAanUit() override {}
    void KiesMuziek() override {}
    QString txtMuziek() const override { return m_txtMuziek; }
    void setTxtMuziek(const QString &track) override { m_txtMuziek = track; }

private:
    QString m_txtMuziek = QStringLiteral("7");
};
} // namespace

std::unique_ptr<MusicControl> createMusicHost()
{
    return std::make_unique<SilentHost>();
}

} // namespace vorsani
