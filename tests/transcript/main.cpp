#include <exception>
#include <iostream>

#include "game/game.h"
#include "tests/transcript/parser.h"
#include "tests/transcript/player.h"

// Plays one transcript against the game: exit 0 when every check holds, 1
// when one fails or an exception ends the run, 2 when the transcript cannot be
// read.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: transcript_player <file.transcript>\n";
        return 2;
    }
    try {
        const transcript::Transcript transcript = transcript::load_transcript(argv[1]);
        const transcript::Outcome outcome = transcript::play(transcript, game::run);
        if (outcome.failures > 0) {
            std::cout << outcome.report << outcome.failures << " of " << outcome.checks << " checks failed\n";
            return 1;
        }
        std::cout << transcript.file << ": " << outcome.checks << " checks passed\n";
        return 0;
    } catch (const transcript::ParseError& error) {
        std::cerr << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": an exception ended the run: " << error.what() << "\n";
        return 1;
    }
}
