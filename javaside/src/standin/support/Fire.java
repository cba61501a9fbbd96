package standin.support;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * Fires native events the way the app's Java side does: calls a method (a
 * native such as nativeOnInterstitialExpanded) of a stand-in's registered
 * INSTANCE, or a static method, on the current thread or on new Java threads
 * named "JavaThread-N".
 */
public final class Fire {
    private static final List<Thread> running = new ArrayList<>();
    private static final List<Throwable> failures = new ArrayList<>();
    private static int threadCount = 0;

    private Fire() {}

    /** Calls cls.event(args) on this thread; cls is a stand-in's simple name or a full class name. */
    public static void now(String cls, String event, Object... args) {
        Class<?> type = Registry.classFor(cls);
        Method method = find(type, event, args.length);
        Object target = null;
        if (!Modifier.isStatic(method.getModifiers())) {
            target = instance(type);
            if (target == null) throw new IllegalStateException(cls + " is not registered");
        }
        try {
            method.invoke(target, args);
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            if (cause instanceof RuntimeException) throw (RuntimeException) cause;
            if (cause instanceof Error) throw (Error) cause;
            throw new RuntimeException(cause);
        } catch (IllegalAccessException e) {
            throw new RuntimeException(e);
        }
    }

    /** Fires on a new Java thread and waits for it to end. */
    public static void onJavaThread(String cls, String event, Object... args) {
        onJavaThreadAsync(cls, event, args);
        joinAll();
    }

    /** Fires on a new Java thread and returns at once; {@link #joinAll} waits for it. */
    public static void onJavaThreadAsync(String cls, String event, Object... args) {
        Thread thread;
        synchronized (running) {
            thread = new Thread(() -> {
                try {
                    now(cls, event, args);
                } catch (Throwable t) {
                    synchronized (running) {
                        failures.add(t);
                    }
                }
            }, "JavaThread-" + (++threadCount));
            running.add(thread);
        }
        thread.start();
    }

    /** Waits for every thread started so far; rethrows the first failure of one of them. */
    public static void joinAll() {
        while (true) {
            Thread next;
            synchronized (running) {
                if (running.isEmpty()) break;
                next = running.remove(0);
            }
            try {
                next.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                throw new RuntimeException(e);
            }
        }
        Throwable first = null;
        synchronized (running) {
            if (!failures.isEmpty()) first = failures.get(0);
            failures.clear();
        }
        if (first instanceof RuntimeException) throw (RuntimeException) first;
        if (first instanceof Error) throw (Error) first;
        if (first != null) throw new RuntimeException(first);
    }

    private static Method find(Class<?> type, String name, int arity) {
        for (Method m : type.getDeclaredMethods()) {
            if (m.getName().equals(name) && m.getParameterCount() == arity) {
                m.setAccessible(true);
                return m;
            }
        }
        throw new IllegalArgumentException(type.getName() + " has no " + name + " with " + arity + " arguments");
    }

    static Object instance(Class<?> type) {
        try {
            return type.getField("INSTANCE").get(null);
        } catch (NoSuchFieldException e) {
            return null;
        } catch (IllegalAccessException e) {
            throw new RuntimeException(e);
        }
    }
}
