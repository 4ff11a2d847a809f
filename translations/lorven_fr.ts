<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>имя[:параметры]</source>
        <translation>nom[:options]</translation>
    </message>
    <message>
        <source>Модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>Le plugin de plateforme&#xa0;: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>Un dossier où chercher les plugins de plateforme.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>thème</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>Le thème de la plateforme.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Общий модуль, который нужно загрузить.</source>
        <translation>Un plugin générique à charger.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Стиль виджетов, например fusion.</source>
        <translation>Le style des widgets, par exemple fusion.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Файл таблицы стилей для виджетов.</source>
        <translation>Un fichier de feuille de style pour les widgets.</translation>
    </message>
    <message>
        <source>Расположить содержимое окон справа налево.</source>
        <translation>Disposer le contenu des fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>La géométrie de la fenêtre principale&#xa0;: LARGEURxHAUTEUR+X+Y.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry.</source>
        <translation>Identique à -qwindowgeometry.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>Le titre de la fenêtre principale.</translation>
    </message>
    <message>
        <source>То же, что -qwindowtitle.</source>
        <translation>Identique à -qwindowtitle.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>icône</translation>
    </message>
    <message>
        <source>Файл значка окон.</source>
        <translation>Le fichier d’icône des fenêtres.</translation>
    </message>
    <message>
        <source>То же, что -qwindowicon.</source>
        <translation>Identique à -qwindowicon.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).</source>
        <translation>La session à restaurer (transmise par le gestionnaire de sessions).</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>affichage</translation>
    </message>
    <message>
        <source>Дисплей X, например :0.</source>
        <translation>L’affichage X, par exemple&#xa0;:0.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Имя программы для ресурсов X.</source>
        <translation>Le nom du programme pour les ressources X.</translation>
    </message>
    <message>
        <source>визуал</source>
        <translation>visuel</translation>
    </message>
    <message>
        <source>Визуал X, который нужно использовать.</source>
        <translation>Le visuel X à utiliser.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>Ne jamais capturer la souris ni le clavier (X11).</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру даже под отладчиком (X11).</source>
        <translation>Capturer la souris et le clavier même sous un débogueur (X11).</translation>
    </message>
    <message>
        <source>Напечатать в конце, сколько виджетов осталось не уничтоженными.</source>
        <translation>Afficher à la fin combien de widgets n’ont pas été détruits.</translation>
    </message>
    <message>
        <source>Загрузить модуль тестируемости Qt.</source>
        <translation>Charger le plugin de test de Qt.</translation>
    </message>
    <message>
        <source>port:порт[,host:адрес]</source>
        <translation>port:port[,host:adresse]</translation>
    </message>
    <message>
        <source>Включить отладчик QML.</source>
        <translation>Activer le débogueur QML.</translation>
    </message>
    <message>
        <source>Лорвен, настольный калькулятор.
Аргументов он не принимает: с его окнами работают мышью и клавиатурой
(клавиши перечислены на странице руководства lorven(1)).</source>
        <translation>Lorven, une calculatrice.
Elle ne prend aucun argument&#xa0;: ses fenêtres s’utilisent à la souris et au clavier
(les touches sont décrites dans la page de manuel lorven(1)).</translation>
    </message>
    <message>
        <source>Qt не читает значение после «=» в «%1»: пишите -%2 %3.</source>
        <translation>Qt ne lit aucune valeur après «&#xa0;=&#xa0;» dans «&#xa0;%1&#xa0;»&#xa0;: écrivez -%2 %3.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: калькулятор не принимает аргументов.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»&#xa0;: la calculatrice n’en prend aucun.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Afficher l’aide, y compris les options générales de Qt.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Лорвен Beta 2.0.4</source>
        <translation>Lorven Beta 2.0.4</translation>
    </message>
    <message>
        <source>Дисплей</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Ячейка памяти 1</source>
        <translation>Case mémoire 1</translation>
    </message>
    <message>
        <source>Ячейка памяти 2</source>
        <translation>Case mémoire 2</translation>
    </message>
    <message>
        <source>Ячейка памяти 3</source>
        <translation>Case mémoire 3</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Дополнительные комманды</source>
        <translation>Commandes supplémentaires</translation>
    </message>
    <message>
        <source>Тригонометрические функции</source>
        <translation>Fonctions trigonométriques</translation>
    </message>
    <message>
        <source>память</source>
        <translation>mémoire</translation>
    </message>
    <message>
        <source>занести</source>
        <translation>stocker</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>Извлечь корень квадратный</source>
        <translation>Extraire la racine carrée</translation>
    </message>
    <message>
        <source>Решить квадратное уравнение</source>
        <translation>Résoudre une équation du second degré</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Тангенс</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Котангенс</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Арксинус</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Арккосинус</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Арктангенс</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Арккотангенс</source>
        <translation>Arc cotangente</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Factorielle d’un nombre</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Systèmes de numération</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>Сложить</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Возвести в степень</source>
        <translation>Élever à la puissance</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Changer le signe</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Справка &quot;Лорвен&apos; Версия Beta 2.0.3</source>
        <translation>Aide &quot;Lorven&apos; Version Beta 2.0.3</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>
Справка по программе «Мирвалон».

Программа “Zentor” предназначена для решения различных математических задач.

Функции программы.

1.	Вычисление арифметических функций таких как «+ - сложение, - - вычитание, * - умножение, / - деление».
2.	нахождение процентов от числа.
3.	решение квадратных уравнений.
4.	решение трегонометрических функций.
5.	нахождение Факториала от числа.
6.	перевод чисел с десятичной системы в двоичную.
7.	возведение числа в степень.
8.	нахождение корня квадратного из числа.
9.	работа с памятью.

Горячие клавиши.

1.	цифры от 0 до 9;
2.	арифметические знаки «+ - плюс, - - минус, * - умножить, / - разделить».
3.	f1 - справка.
4.	F2 - извлечь корень квадратный.
5.	F3 - вызывает функцию решения квадратных уравнений.
6.	«^» - «крышка» - знак степени.
7.	«=» - «равно» - энтер.
8.	«Escape» - очистить поле калькулятора.
9.	«!» - «Восклецательный знак» - знак факториала.
10.	«F5» - добавить в ячейку памяти 1 (таких ячеек 3).
11.	«F6» - добавить в ячейку памяти 2.
12.	«F7» - добавить в ячейку памяти 3.
13.	«shift+F5» - извлечь из ячейки памяти 1.
14.	«shift+F5» - извлечь из ячейки памяти 1.
15.	15. «shift+F6» - извлечь из ячейки памяти 2.
16.	«shift+F7» - извлечь из ячейки памяти 3.
17. F9 - найти синус.
18. shift+F9 - найти арксинус.
19. f10 - найти косинус.
20. shift+F10 - найти арккосинус.
21. F11 - найти тангенс.
22. shift+F11 - найти арктангенс.
23. F12 - найти котангенс.

Особенности работы.

Если нам нужно посчитать дробное число, тогда вместо точки пишем запятую - «,».
Если мы считаем процент от числа, например 120, тогда пишем так: 120 дальше знак процента «%» и жмём энтер.
Если мы возводим число в степень, тогда пишем так: 2^3 и жмём энтер.
Для извлечения корня квадратного из числа, например 625, пишем так - 625 и нажимаем F2.
Для решения квадратных уравнений: нажимаем F3 и перед нами открывается окошко с полями для ввода коэффициентов, 
например нам нужно решить уравнение вида:
X^2 +5x +6 =0
Мы вводим в соответствующие поля 1 5 6 - и нажимаем энтер, в поле результат будут корни нашего уравнения в нашем случае: -2 -
3.
Для нахождения тригонометрических функций, например нам нужно найти «Синус 45» - пишем 45 и вызываем нужный пункт меню.
Аналогично поступаем с остальными функциями.
Для вычисления факториала, например факториал 5, нужно написать 5 и в меню выбрать соответствующий пункт, нажать энтер и 
ещё раз нажать энтер&quot;.

Все пожилания принимаются на адрес:
lorven-feedback@example.org</source>
        <translation>
Aide du programme «&#xa0;Mirvalon&#xa0;».

Le programme «&#xa0;Zentor&#xa0;» sert à résoudre divers problèmes mathématiques.

Fonctions du programme.

1.	Calcul des fonctions arithmétiques telles que «&#xa0;+ - addition, - - soustraction, * - multiplication, / - division&#xa0;».
2.	calcul de pourcentages d’un nombre.
3.	résolution d’équations du second degré.
4.	résolution de fonctions trigonométriques.
5.	calcul de la Factorielle d’un nombre.
6.	conversion de nombres du système décimal en binaire.
7.	élévation d’un nombre à une puissance.
8.	calcul de la racine carrée d’un nombre.
9.	travail avec la mémoire.

Raccourcis clavier.

1.	chiffres de 0 à 9&#x202f;;
2.	signes arithmétiques «&#xa0;+ - plus, - - moins, * - multiplier, / - diviser&#xa0;».
3.	F1 - aide.
4.	F2 - extraire la racine carrée.
5.	F3 - ouvre la fonction de résolution des équations du second degré.
6.	«&#xa0;^&#xa0;» - «&#xa0;accent circonflexe&#xa0;» - le signe de puissance.
7.	«&#xa0;=&#xa0;» - «&#xa0;égal&#xa0;» - Entrée.
8.	«&#xa0;Échap&#xa0;» - effacer l’affichage de la calculatrice.
9.	«&#xa0;!&#xa0;» - «&#xa0;Point d’exclamation&#xa0;» - le signe de la factorielle.
10.	«&#xa0;F5&#xa0;» - stocker dans la case mémoire 1 (il y a 3 cases de ce type).
11.	«&#xa0;F6&#xa0;» - stocker dans la case mémoire 2.
12.	«&#xa0;F7&#xa0;» - stocker dans la case mémoire 3.
13.	«&#xa0;Maj+F5&#xa0;» - rappeler la case mémoire 1.
14.	«&#xa0;Maj+F5&#xa0;» - rappeler la case mémoire 1.
15.	15. «&#xa0;Maj+F6&#xa0;» - rappeler la case mémoire 2.
16.	«&#xa0;Maj+F7&#xa0;» - rappeler la case mémoire 3.
17. F9 - calculer le sinus.
18. Maj+F9 - calculer l’arc sinus.
19. F10 - calculer le cosinus.
20. Maj+F10 - calculer l’arc cosinus.
21. F11 - calculer la tangente.
22. Maj+F11 - calculer l’arc tangente.
23. F12 - calculer la cotangente.

Mode d’emploi.

Pour un nombre décimal, on écrit le séparateur décimal de nos paramètres régionaux - «&#xa0;,&#xa0;» ou «&#xa0;.&#xa0;».
Pour le pourcentage d’un nombre, par exemple 120, on écrit&#xa0;: 120 puis le signe «&#xa0;%&#xa0;» et on appuie sur Entrée.
Pour élever un nombre à une puissance, on écrit ainsi&#xa0;: 2^3 et on appuie sur Entrée.
Pour extraire la racine carrée d’un nombre, par exemple 625, on écrit ainsi - 625 et on appuie sur F2.
Pour résoudre une équation du second degré&#xa0;: on appuie sur F3 et une petite fenêtre s’ouvre avec des champs pour saisir les coefficients, 
par exemple, il nous faut résoudre une équation de la forme&#xa0;:
X^2 +5x +6 =0
Nous saisissons dans les champs correspondants 1 5 6 - et appuyons sur Entrée, le champ du résultat donne les racines de notre équation, dans notre cas&#xa0;: -2 -
3.
Pour les fonctions trigonométriques, par exemple il nous faut «&#xa0;Sinus 45&#xa0;» - on écrit 45 et on choisit l’élément de menu voulu.
On procède de même pour les autres fonctions.
Pour calculer une factorielle, par exemple la factorielle de 5, il faut écrire 5 et choisir l’élément correspondant du menu, appuyer sur Entrée et 
appuyer encore une fois sur Entrée&quot;.

Toutes vos suggestions sont les bienvenues à l’adresse&#xa0;:
lorven-feedback@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Перевод числа с десятичной системы в двоичную</source>
        <translation>Conversion d’un nombre du décimal en binaire</translation>
    </message>
    <message>
        <source>Десятичное число</source>
        <translation>Nombre décimal</translation>
    </message>
    <message>
        <source>Двоичное число</source>
        <translation>Nombre binaire</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>convertir</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Решение квадратных уравнений</source>
        <translation>Résolution d’équations du second degré</translation>
    </message>
    <message>
        <source>Коэффициент A</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>Коэффициент B</source>
        <translation>Coefficient B</translation>
    </message>
    <message>
        <source>Коэффициент C</source>
        <translation>Coefficient C</translation>
    </message>
    <message>
        <source>Вычислить корни</source>
        <translation>Résoudre</translation>
    </message>
</context>
<context>
    <name>lorven::TForm1</name>
    <message>
        <source>Десятичный разделитель</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Десятичная запятая</source>
        <translation>Virgule décimale</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Point décimal</translation>
    </message>
</context>
<context>
    <name>lorven::TForm4</name>
    <message>
        <source>Данное уравнение не имеет решения</source>
        <translation>Cette équation n’a pas de solution</translation>
    </message>
</context>
</TS>
