while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
R while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
k while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
k while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
'    while (!xml.atEnd()) { xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
k while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
#while (!xml.atEnd()) {
xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
#while (!xml.atEnd()) {
xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
L while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
> while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
#while (!xml.atEnd()) {
xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
X while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
R while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
> while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
#while (!xml.atEnd()) {
xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
> while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
#while (!xml.atEnd()) {
xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
> while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
#while (!xml.atEnd()) {
xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
> while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    p while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    {
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }

        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }

        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        s while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        u while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        c while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        Z while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        i while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        p while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        C while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        l while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        o while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        s while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        e while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        {
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }

            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            v while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            o while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            i while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            d while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            o while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            p while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            e while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            a while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            o while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            (while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }) while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            (
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } z while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } i while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } p while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } _ while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } t while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } *
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } a while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } r while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } c while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } h while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } i while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } v while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } e while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }) while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            c while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            o while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            n while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            s while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            {
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                z while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                i while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                p while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                _ while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                d while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                i while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                s while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                c while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                a while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                r while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                d while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                (
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } a while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } r while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } c while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } h while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } i while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } v while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } e while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    }) while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                };
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }

            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        };
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }

        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }

        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        Q while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        B while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        y while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        e while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        A while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        a while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        y while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        m while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        e while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        m while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        b while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        e while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        (
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } z while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } i while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } p while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } _ while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } *
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } a while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } r while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } c while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } h while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } i while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } v while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } e while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                },
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } c while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } o while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } n while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } s while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } c while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } h while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } a while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } *
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } n while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } a while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } m while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } e while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }) while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        {
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }

            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            z while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            i while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            p while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            _ while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            s while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            a while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            _ while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            s while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            a while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            };
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }

            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            i while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            f while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            (
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } z while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } i while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } p while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } _ while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } s while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } t while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } a while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } t while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                }(
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } a while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } r while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } c while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } h while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } i while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } v while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } e while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    },
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } n while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } a while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } m while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } e while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    },
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } 0 while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    },
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } &
                        while (!xml.atEnd()) {
                            xml.readNext();
                            if (!xml.isStartElement())
                                continue;
                            if (xml.name() == u"si")
                                strings.append(QString());
                            else if (xml.name() == u"t" && !strings.isEmpty())
                                strings.last() += xml.readElementText();
                        } s while (!xml.atEnd()) {
                            xml.readNext();
                            if (!xml.isStartElement())
                                continue;
                            if (xml.name() == u"si")
                                strings.append(QString());
                            else if (xml.name() == u"t" && !strings.isEmpty())
                                strings.last() += xml.readElementText();
                        } t while (!xml.atEnd()) {
                            xml.readNext();
                            if (!xml.isStartElement())
                                continue;
                            if (xml.name() == u"si")
                                strings.append(QString());
                            else if (xml.name() == u"t" && !strings.isEmpty())
                                strings.last() += xml.readElementText();
                        } a while (!xml.atEnd()) {
                            xml.readNext();
                            if (!xml.isStartElement())
                                continue;
                            if (xml.name() == u"si")
                                strings.append(QString());
                            else if (xml.name() == u"t" && !strings.isEmpty())
                                strings.last() += xml.readElementText();
                        } t while (!xml.atEnd()) {
                            xml.readNext();
                            if (!xml.isStartElement())
                                continue;
                            if (xml.name() == u"si")
                                strings.append(QString());
                            else if (xml.name() == u"t" && !strings.isEmpty())
                                strings.last() += xml.readElementText();
                        }) while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } !while (!xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"si")
                        strings.append(QString());
                    else if (xml.name() == u"t" && !strings.isEmpty())
                        strings.last() += xml.readElementText();
                } =
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    } 0 while (!xml.atEnd()) {
                        xml.readNext();
                        if (!xml.isStartElement())
                            continue;
                        if (xml.name() == u"si")
                            strings.append(QString());
                        else if (xml.name() == u"t" && !strings.isEmpty())
                            strings.last() += xml.readElementText();
                    }) while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }

            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            h while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            o while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            w while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            s while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
            d while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
d    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
g    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
        }
        t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        h while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        e while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        w while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        o while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        k while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        b while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        o while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        o while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        k while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        h while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        a while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        s while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        n while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        o while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }
        "    while (!xml.atEnd()) {
            xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
*while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } h while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    },
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    },
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } 0 while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } =
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } =
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } n while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } u while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } l while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } l while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } p while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
d    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
g    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
B while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
A while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
q    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
z    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
y    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
p    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
z    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
,    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
'    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
\ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
0 while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
'    while (!xml.atEnd()) { xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
6 while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
4 while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    },
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } b while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } y while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    },
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } z while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } !while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } =
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } z while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } i while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } p while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } _ while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } i while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } n while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } 6 while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } 4 while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } _ while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }(
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } s while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } a while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } t while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }.while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } s while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } i while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } z while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } e while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }) while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
d    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
g    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
L while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } z while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } p while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } _ while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } *
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } h while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    Q while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    S while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    g while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    L while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    g while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
z    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
p    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
_    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
_    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
o    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
c    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
c    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
h    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
v    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
,    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
, while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
0 while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
0 while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
X while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
R while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
b    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
c    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
h    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
v    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
,    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } N while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } S while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } E while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } |
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } |
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } !while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } E while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
S    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
E    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
&    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
&    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } Q while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } S while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } g while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
S    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
E    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
&    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
&    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
&while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
&while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
!while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
E while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
E while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
T while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } !while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } S while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } E while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
N while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
X while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
F while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
c    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
o    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
d    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
f    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
y    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
p    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
h    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
&    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
p    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
h    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    0 while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
, while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
C while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
> while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } z while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } p while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } _ while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } p while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } p while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } a while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } h while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }.while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } c while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } _ while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } s while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }(while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }) while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        },
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } Z while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } I while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } P while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } _ while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } R while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } D while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } O while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } N while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } L while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } Y while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        },
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } &
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } e while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } o while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            } r while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"si")
                    strings.append(QString());
                else if (xml.name() == u"t" && !strings.isEmpty())
                    strings.last() += xml.readElementText();
            }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } !while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } h while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
L while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } h while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } g while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
X while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
R while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
b    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
c    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
h    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
v    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
g    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
,    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
k while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
1 while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
X while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
Q while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } !while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } E while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    N while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    (while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    (
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } !while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } x while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } m while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } l while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }.while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } i while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } s while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } S while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } a while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } r while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } E while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } l while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } e while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } m while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } e while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } n while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        } t while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }(while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }) while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"si")
                strings.append(QString());
            else if (xml.name() == u"t" && !strings.isEmpty())
                strings.last() += xml.readElementText();
        }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    Q while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    X while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    S while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    A while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    b while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    b while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    b while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    (while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
&while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
&while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
z while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    h while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    z while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    R while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    w while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    b while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
I while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
c    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
r    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
i    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
b    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
t    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
s    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
v    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
I while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
< while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
I while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
[while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}] while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
D while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    b while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
X while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
C while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
&while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
[while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
} e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}] while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
A while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
? while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
;
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
= while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
I while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
| while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
| while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
x    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
l    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
.    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
n    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
a    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
m    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
e    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
=    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
     while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
u    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
&while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
&while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
!while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
E while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
y while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
{
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    X while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    C while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    &while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    h while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    [while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } f while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }] while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    Q while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    S while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    i while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    g while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    d while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    E while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    T while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    (while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }

    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    c while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    .while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    y while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    p while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    = while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }
    "    while (!xml.atEnd()) {
        xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
? while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } v while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } u while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } e while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } I while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } n while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } t while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
v while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
f while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } x while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } m while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } l while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }.while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } h while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } a while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } s while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } E while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } o while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    } r while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }(while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
    }) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
_ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
    }
"    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"si")
            strings.append(QString());
        else if (xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
w while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
k while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
"    while (!xml.atEnd()) {
    xml.readNext();
if (!xml.isStartElement())
    continue;
if (xml.name() == u"si")
    strings.append(QString());
else if (xml.name() == u"t" && !strings.isEmpty())
    strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
+ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
x while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
l while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
.while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
o while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
d while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
S while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
(while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}) while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
)    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
u while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
h while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
};
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
/ while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
m while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
p while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
c while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
b while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
a while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
r while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
i while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
n while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
g while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
:    while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
e while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
s while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
t while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}

while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
        continue;
    if (xml.name() == u"si")
        strings.append(QString());
    else if (xml.name() == u"t" && !strings.isEmpty())
        strings.last() += xml.readElementText();
}
