package jp.dovu.desktop;

import java.io.File;

/**
 * The options of the host's play sessions: --width W --height H --frames N --pictures DIR, and for the scripted
 * session also --seed S and --with GROUP,... (see SessionSteps.LATER_GROUPS).
 */
final class PlayOptions {
    int width = 1280;
    int height = 800;
    int frames;
    String pictures;
    int seed = 1;

    /** A problem with the arguments, in words. */
    static final class Bad extends Exception {
        private static final long serialVersionUID = 1L;

        Bad(String problem) {
            super(problem);
        }
    }

    private PlayOptions(int frames) {
        this.frames = frames;
    }

    static PlayOptions parse(String[] args, int defaultFrames, boolean scripted) throws Bad {
        PlayOptions options = new PlayOptions(defaultFrames);
        try {
            for (int i = 0; i < args.length; i++) {
                String name = args[i];
                if (!scripted && name.equals("--seed")) {
                    throw new Bad("unknown argument " + name);
                }
                switch (name) {
                    case "--width": options.width = Integer.parseInt(args[++i]); break;
                    case "--height": options.height = Integer.parseInt(args[++i]); break;
                    case "--frames": options.frames = Integer.parseInt(args[++i]); break;
                    case "--seed": options.seed = Integer.parseInt(args[++i]); break;
                    case "--pictures": options.pictures = args[++i]; break;
                    default: throw new Bad("unknown argument " + name);
                }
            }
        } catch (NumberFormatException | ArrayIndexOutOfBoundsException bad) {
            throw new Bad("a size, a frame count or a seed is missing or no number");
        }
        if (options.width <= 0 || options.height <= 0 || options.frames <= 0) {
            throw new Bad("sizes and the frame count must be positive");
        }
        if (options.pictures != null && !new File(options.pictures).isDirectory()) {
            throw new Bad("the picture folder " + options.pictures + " does not exist");
        }
        return options;
    }
}
