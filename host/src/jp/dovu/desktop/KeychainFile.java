package jp.dovu.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.UncheckedIOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Properties;

/**
 * The desktop keychain: entries kept in "keychain.properties" in the app's data directory, a file only its owner
 * can read or write. Values are account secrets: they are never printed, not even in exception messages.
 */
public final class KeychainFile {
    private static final String FILE_NAME = "keychain.properties";

    private KeychainFile() {}

    public static synchronized boolean exists(String entry) {
        return load().containsKey(entry);
    }

    public static synchronized String select(String entry) {
        return load().getProperty(entry, "");
    }

    public static synchronized void save(String value, String entry) {
        Properties entries = load();
        entries.setProperty(entry, value);
        store(entries);
    }

    private static Path file() {
        return HostSettings.dataDirectory().resolve(FILE_NAME);
    }

    private static Properties load() {
        Properties entries = new Properties();
        Path file = file();
        if (!Files.exists(file)) return entries;
        try (InputStream in = Files.newInputStream(file)) {
            entries.load(in);
        } catch (IOException unreadable) {
            throw new UncheckedIOException("keychain unreadable", unreadable);
        }
        return entries;
    }

    // Written to a private temporary file and renamed, so the keychain is never half written nor readable by others.
    private static void store(Properties entries) {
        Path file = file();
        try {
            Path directory = file.getParent();
            Files.createDirectories(directory, PosixFilePermissions.asFileAttribute(
                    PosixFilePermissions.fromString("rwx------")));
            Path temporary = directory.resolve(FILE_NAME + ".tmp");
            Files.deleteIfExists(temporary);
            try {
                Files.createFile(temporary, PosixFilePermissions.asFileAttribute(
                        PosixFilePermissions.fromString("rw-------")));
            } catch (FileAlreadyExistsException raced) {
                throw new IOException("keychain busy");
            }
            try (OutputStream out = Files.newOutputStream(temporary)) {
                entries.store(out, null);
            }
            Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException unwritable) {
            throw new UncheckedIOException("keychain unwritable", unwritable);
        }
    }
}
