package standin.support;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The record of every call the native side made into the stand-ins, in call
 * order. One record reads {@code Class.method(arg,...)@threadName}: booleans as
 * true/false, numbers in decimal, strings raw, null as null, maps as
 * {k=v,...} in key order.
 */
public final class Calls {
    private static final List<String> records = new ArrayList<>();

    private Calls() {}

    public static void record(String name, Object... args) {
        StringBuilder line = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(',');
            line.append(format(args[i]));
        }
        line.append(")@").append(Thread.currentThread().getName());
        synchronized (records) {
            records.add(line.toString());
        }
    }

    /** The records so far, oldest first; the record is empty afterwards. */
    public static String[] drain() {
        synchronized (records) {
            String[] all = records.toArray(new String[0]);
            records.clear();
            return all;
        }
    }

    static String format(Object value) {
        if (value instanceof Map) {
            Map<String, String> sorted = new TreeMap<>();
            for (Map.Entry<?, ?> e : ((Map<?, ?>) value).entrySet()) {
                sorted.put(String.valueOf(e.getKey()), String.valueOf(e.getValue()));
            }
            StringBuilder text = new StringBuilder("{");
            for (Map.Entry<String, String> e : sorted.entrySet()) {
                if (text.length() > 1) text.append(',');
                text.append(e.getKey()).append('=').append(e.getValue());
            }
            return text.append('}').toString();
        }
        return String.valueOf(value);
    }
}
