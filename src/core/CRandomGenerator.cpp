/*
 * Produces random numbers with the Mersenne Twister and keeps one shared generator. Seed fills the
 * state, Twist renews all 624 words at once and Next hands them out one by one after mixing their
 * bits.
 */
#include "core/CRandomGenerator.h"

namespace Zell
{
namespace
{
std::unique_ptr<CRandomGenerator>& GlobalSlot()
{
    static std::unique_ptr<CRandomGenerator> generator;
    return generator;
}
} // namespace

void CRandomGenerator::Seed(u32 value)
{
    m_State[0] = value;
    for (u32 i = 1; i < 624; ++i)
        m_State[i] = i + 1812433253u * (m_State[i - 1] ^ (m_State[i - 1] >> 30));
    // Marks the words as used up, so the first Next twists before it reads.
    m_Index = 624;
}

void CRandomGenerator::Twist()
{
    constexpr u32 upperMask = 0x80000000u;
    constexpr u32 lowerMask = 0x7fffffffu;
    for (u32 i = 0; i < 624; ++i)
    {
        const u32 y = (m_State[i] & upperMask) | (m_State[(i + 1) % 624] & lowerMask);
        // Works in place: from i = 227 on, index (i + 397) % 624 wraps to words already renewed in
        // this pass, so the loop must run upwards.
        m_State[i] = m_State[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
    }
    m_Index = 0;
}

u32 CRandomGenerator::Next()
{
    if (m_Index >= 624)
        Twist();
    u32 y = m_State[m_Index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

CRandomGenerator& CRandomGenerator::Global()
{
    auto& slot = GlobalSlot();
    // Without an installed generator this makes one with the default seed, whose sequence is the
    // same in every run.
    if (!slot)
        slot = std::make_unique<CRandomGenerator>();
    return *slot;
}

void CRandomGenerator::InstallGlobal(std::unique_ptr<CRandomGenerator> generator)
{
    // Destroys the previous generator, so references obtained from Global() before this call must
    // not be used again.
    GlobalSlot() = std::move(generator);
}

f32 CRandomGenerator::ToUnitFloat(u32 raw)
{
    // Exact in double, then one rounding to f32.
    return static_cast<f32>(static_cast<double>(raw) / 4294967296.0);
}

f32 RandomFloat()
{
    return CRandomGenerator::ToUnitFloat(CRandomGenerator::Global().Next());
}
} // namespace Zell
