/*
 * Runs the life of a sound from file name to stop report. Playing reads the whole file through the
 * factories, lets the driver make a sound from the bytes and adds it to the playing list. Every
 * stop, whether asked for, reached at the end or caused by closing, goes through FinishSound,
 * which removes the sound before its receiver is told. Receivers may call back into the engine, so
 * loops that finish sounds walk a copy of the list.
 */
#include "platform/soundkit/CSoundEngineBase.h"

#include "platform/soundkit/IFileReader.h"

#include <algorithm>

namespace Zell::SoundKit
{
void CSoundEngineBase::addFileFactory(IFileFactory* factory)
{
    if (factory != nullptr)
        m_Factories.push_back(TIrrPtr<IFileFactory>::Share(factory));
}

ISoundSource* CSoundEngineBase::addSoundSourceFromFile(const char* fileName, EStreamMode mode, bool preload)
{
    static_cast<void>(preload);
    if (fileName == nullptr)
        return nullptr;
    // A name is registered once: a second call with the same name returns null and leaves the
    // first source and its mode in place.
    const auto [entry, added] = m_Sources.emplace(fileName, TIrrPtr<CSoundSource>());
    if (!added)
        return nullptr;
    entry->second = TIrrPtr<CSoundSource>(new CSoundSource(fileName, mode));
    return entry->second.Get();
}

ISound* CSoundEngineBase::play2D(const char* fileName, bool looped, bool startPaused, bool track)
{
    if (fileName == nullptr || m_Closing)
        return nullptr;
    const std::string name(fileName);
    if (m_Sources.count(name) == 0)
        addSoundSourceFromFile(fileName, EStreamMode::AUTO_DETECT, false);

    std::vector<u8> data;
    const bool found = ReadWholeFile(name, data);
    // The driver is asked even when no factory had the file, and gets null instead of the bytes.
    TIrrPtr<CSoundBase> sound = CreateSound(name, found ? &data : nullptr, looped);
    if (!sound)
        return nullptr;
    // The sound is attached and listed before it is unpaused, so that a stop can already find it.
    sound->AttachTo(this);
    m_Sounds.push_back(sound);
    if (!startPaused)
        sound->setIsPaused(false);
    if (!track)
        return nullptr;
    // This extra reference is the caller's and must be released by the caller. An untracked sound
    // is held by the list alone.
    sound->grab();
    return sound.Get();
}

void CSoundEngineBase::removeAllSoundSources()
{
    FinishAll(EStopEventCause::SOURCE_REMOVED);
    m_Sources.clear();
}

void CSoundEngineBase::stopAllSounds()
{
    FinishAll(EStopEventCause::STOPPED_BY_USER);
}

void CSoundEngineBase::update()
{
    UpdateSounds();
    // Ended sounds are collected first, because FinishSound erases from the list being walked and
    // a receiver may add to it.
    std::vector<TIrrPtr<CSoundBase>> ended;
    for (const TIrrPtr<CSoundBase>& sound : m_Sounds)
        if (sound->HasEnded())
            ended.push_back(sound);
    for (const TIrrPtr<CSoundBase>& sound : ended)
        FinishSound(*sound, EStopEventCause::FINISHED_PLAYING);
}

void CSoundEngineBase::FinishSound(CSoundBase& sound, EStopEventCause cause)
{
    const auto found =
        std::find_if(m_Sounds.begin(), m_Sounds.end(), [&sound](const auto& held) { return held.Get() == &sound; });
    // A sound that is no longer listed has already been reported, for example by a receiver that
    // stopped it during FinishAll.
    if (found == m_Sounds.end())
        return;
    // Held until the receiver has been told: it may release its own reference.
    const TIrrPtr<CSoundBase> held = std::move(*found);
    m_Sounds.erase(found);
    PrepareOutput();
    held->Finish(cause);
}

void CSoundEngineBase::OnLastReference()
{
    // No receiver starts anything new from here on.
    m_Closing = true;
    FinishAll(EStopEventCause::STOPPED_BY_USER);
    m_Sources.clear();
    m_Factories.clear();
}

bool CSoundEngineBase::ReadWholeFile(const std::string& fileName, std::vector<u8>& data)
{
    // The first factory that returns a reader settles the matter, even if its file turns out
    // empty.
    for (auto factory = m_Factories.rbegin(); factory != m_Factories.rend(); ++factory)
    {
        const TIrrPtr<IFileReader> reader((*factory)->createFileReader(fileName.c_str()));
        if (!reader)
            continue;
        const s32 size = reader->getSize();
        // A negative size counts as zero and gives an empty file that was still found.
        data.assign(static_cast<std::size_t>(std::max<s32>(size, 0)), 0);
        std::size_t total = 0;
        while (total < data.size())
        {
            const s32 read = reader->read(data.data() + total, static_cast<s32>(data.size() - total));
            if (read <= 0)
                break;
            total += static_cast<std::size_t>(read);
        }
        // A reader that ends early leaves only the bytes it delivered: with a size of 100 and 60
        // bytes read, 60 remain.
        data.resize(total);
        return true;
    }
    return false;
}

void CSoundEngineBase::FinishAll(EStopEventCause cause)
{
    // The receivers may start or stop sounds meanwhile.
    const std::vector<TIrrPtr<CSoundBase>> sounds = m_Sounds;
    for (const TIrrPtr<CSoundBase>& sound : sounds)
        FinishSound(*sound, cause);
}
} // namespace Zell::SoundKit
