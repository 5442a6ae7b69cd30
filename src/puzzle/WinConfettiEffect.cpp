/*
 * Switches the confetti nodes on and plays their particle systems, or switches them off and stops
 * the systems; empty references and nodes without a system are tolerated.
 */
#include "puzzle/WinConfettiEffect.h"

#include "engine/particles/ParticleSystem.h"

void WinConfettiEffect::Show() {
    for (const auto& node : ConfettiObjects) {
        if (!node) continue;
        node->SetActive(true);
        if (auto* particles = node->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
}

void WinConfettiEffect::Hide() {
    for (const auto& node : ConfettiObjects) {
        if (!node) continue;
        node->SetActive(false);
        if (auto* particles = node->GetComponent<engine::ParticleSystem>()) particles->Stop(true, true);
    }
}
