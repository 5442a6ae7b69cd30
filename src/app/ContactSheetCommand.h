#pragma once

namespace app {

// `sketchfill contact-sheet --out PNG [--solved] [--from N] [--to M] [--columns C] [--assets DIR]`:
// renders every level of the level order (or positions N … M of it, counted from 1) headless as a
// thumbnail after its fade-in (with --solved after its hint path was accepted) and writes them in
// order into one PNG, each with its name under it and the HUD's top bar and bottom buttons shaded,
// so that a person can review the whole game at a glance. Returns 1 when a level cannot be shown
// or (with --solved) is not solved by its hint path, 2 for bad arguments.
class ContactSheetCommand {
public:
    static int Run(int argc, char** argv);
};

}  // namespace app
